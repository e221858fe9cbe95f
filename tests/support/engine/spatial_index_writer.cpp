/*
 * Serialises a spatial index into bytes: a header, then either a count with a flat run of items,
 * or blocks of items with a table of where they start. WriteSpatialIndex closes the features with
 * an end item, which both forms rely on. FeatureIndexAt makes the same cut into blocks from the
 * layout alone, so ids worked out with it match the stored positions only if both get the same
 * layout.
 */
#include "support/engine/spatial_index_writer.h"

#include <algorithm>
#include <stdexcept>

#include "engine/index/spatial_index_two_level.h"
#include "support/engine/stored_bytes.h"

namespace test {
namespace {

// The bits left over by the selector number the places in a block: 24 selector bits leave 8, so
// 256 places. The 64-bit type still holds the result for 0 selector bits.
uint64_t BlockCapacity(const SpatialBlockLayout& layout) {
  return uint64_t{1} << (32 - layout.m_nSelectorBits);
}

// `vItems` ends with the end item.
void AppendTwoLevelData(Bytes& bytes, FilePosition nOffset, const SpatialBlockLayout& layout,
                        const std::vector<SpatialKeyDwordItem>& vItems) {
  // With zero items per block the loop below would never advance, and with too many, indexes would
  // run into those of the next block.
  if (layout.m_nItemsPerBlock == 0 || layout.m_nItemsPerBlock > BlockCapacity(layout)) {
    throw std::invalid_argument("the blocks of a spatial index cannot hold that many items");
  }
  const auto nCount = static_cast<uint32_t>(vItems.size() - 1);
  // Only holds the place: the largest block size and the table's position are known once the
  // blocks are written.
  const size_t nHeaderAt = Append(bytes, SecondLevelIndexHeader());
  std::vector<SpatialKeyDwordItem> vTable;
  uint32_t nMaxBlockSize = 0;
  for (uint32_t nFirst = 0; nFirst < nCount; nFirst += layout.m_nItemsPerBlock) {
    const uint32_t nLeft = nCount - nFirst;
    SecondLevelBlock block;
    block.Fill(&vItems[nFirst], nLeft, std::min(nLeft, layout.m_nItemsPerBlock));
    const uint32_t nSize = block.GetHeader().BlockSize();
    // Taken before the resize, so the offset is where this block starts.
    vTable.push_back({vItems[nFirst].m_nKey, EndOf(bytes, nOffset)});
    bytes.resize(bytes.size() + nSize);
    block.Encode(&bytes[bytes.size() - nSize], nSize);
    nMaxBlockSize = std::max(nMaxBlockSize, nSize);
  }
  const SecondLevelIndexHeader header{static_cast<uint8_t>(layout.m_nSelectorBits), nMaxBlockSize,
                                      nCount, static_cast<uint32_t>(vTable.size()),
                                      EndOf(bytes, nOffset)};
  StoreLittleEndian(&bytes[nHeaderAt], header);
  for (const SpatialKeyDwordItem& entry : vTable) Append(bytes, entry);
}

}  // namespace

uint32_t FeatureIndexAt(uint32_t nIndexType, const SpatialBlockLayout& layout, uint32_t nOrdinal) {
  if (nIndexType != SpatialIndex::kTwoLevel) return nOrdinal;
  // The division comes first and drops the remainder. With 200 items in blocks of 256 places,
  // ordinal 450 is in block 2 at place 50, which gives 2 * 256 + 50 = 562.
  return static_cast<uint32_t>(nOrdinal / layout.m_nItemsPerBlock * BlockCapacity(layout) +
                               nOrdinal % layout.m_nItemsPerBlock);
}

Bytes WriteSpatialIndex(SpatialIndexHeader header, const SpatialBlockLayout& layout,
                        std::vector<SpatialKeyDwordItem> vFeatures, FilePosition nRecordsEnd,
                        FilePosition nOffset) {
  const auto nCount = static_cast<uint32_t>(vFeatures.size());
  // The end item repeats the last key, or 0 without features, and marks where the last record
  // ends. It also keeps the list from being empty, so the two-level count of size minus one cannot
  // wrap.
  vFeatures.push_back({vFeatures.empty() ? 0 : vFeatures.back().m_nKey, nRecordsEnd});
  header.m_nDataOffset = nOffset + sizeof header;

  Bytes bytes;
  Append(bytes, header);
  if (header.m_nType == SpatialIndex::kTwoLevel) {
    AppendTwoLevelData(bytes, nOffset, layout, vFeatures);
  } else {
    // The count leaves out the end item, though the loop writes it too.
    Append(bytes, nCount);
    for (const SpatialKeyDwordItem& item : vFeatures) Append(bytes, item);
  }
  return bytes;
}

}  // namespace test
