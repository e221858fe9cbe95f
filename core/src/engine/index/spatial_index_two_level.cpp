/*
 * Finds a feature by splitting its index into a block number and an item number, then decoding
 * that one item from the block's bytes. The constructor loads the block table and measures the
 * last block; after that the members stay fixed, and each call reads blocks through the stream it
 * is given. Every block read gets its length from GetBlockSize, which turns a bad table entry into
 * size 0 and so into a block without items.
 */
#include "engine/index/spatial_index_two_level.h"

#include <algorithm>

#include "engine/index/stored_items.h"
#include "engine/search/spatial_searcher_two_level.h"

namespace {

constexpr uint32_t kIndexBits = 32;

}  // namespace

SpatialIndexTwoLevel::SpatialIndexTwoLevel(InputStream* pStream, const SpatialIndexHeader& header)
    : SpatialIndex(header) {
  if (ReadBlockTable(pStream)) {
    MeasureLastBlock(pStream);
  } else {
    m_layout = {};
  }
}

bool SpatialIndexTwoLevel::ReadBlockTable(InputStream* pStream) {
  if (!ReadItem(pStream, GetHeader().m_nDataOffset, m_layout)) return false;
  // More than 32 selector bits would make the subtraction below wrap.
  if (m_layout.m_nSelectorBits > kIndexBits) return false;
  if (m_layout.m_nBlockCount > uint64_t{1} << m_layout.m_nSelectorBits) return false;
  // With 10 selector bits, 22 remain for the item and the mask is 0x3FFFFF. The 64-bit shift also
  // covers 0 selector bits, where the mask is 0xFFFFFFFF.
  m_nItemBits = kIndexBits - m_layout.m_nSelectorBits;
  m_nItemMask = static_cast<uint32_t>((uint64_t{1} << m_nItemBits) - 1);
  m_nFileSize = pStream->GetFileSize();
  m_vBlocks =
      ReadItems<SpatialKeyDwordItem>(pStream, m_layout.m_nTableOffset, m_layout.m_nBlockCount);
  // An empty table counts as a failure, so MeasureLastBlock can rely on there being a last block.
  return !m_vBlocks.empty();
}

// The table gives neither the size of the last block nor the index of the last feature.
void SpatialIndexTwoLevel::MeasureLastBlock(InputStream* pStream) {
  const uint32_t nLast = GetBlockCount() - 1;
  SecondLevelBlockHeader header;
  // This must come before GetBlock, which takes the last block's size from this member. If the
  // read fails the size stays 0 and the block comes out empty.
  if (ReadItem(pStream, m_vBlocks[nLast].m_nAddress, header)) m_nLastBlockSize = header.BlockSize();

  SecondLevelBlock block;
  GetBlock(pStream, nLast, block);
  // Items past the mask have no index of their own, so they are not counted.
  const uint64_t nItems = std::min<uint64_t>(block.GetItemCount(), uint64_t{m_nItemMask} + 1);
  m_nEndIndex = static_cast<uint32_t>(std::min<uint64_t>(IndexOf(nLast, 0) + nItems, UINT32_MAX));

  // A last item that lies beyond the features and has no record only marks where the records end.
  if (nItems == 0 || m_layout.m_nFeatCount != m_nEndIndex - 1) return;
  // Take 100 features in a single block of 101 items: the end index is 101, and item 100 is
  // dropped unless its record has a length and lies in the file.
  uint32_t nSize = 0;
  const FilePosition nAddress = block.GetRecord(ItemOf(m_nEndIndex - 1), nSize);
  if (nSize == 0 || !LiesInFile(pStream, nAddress, nSize)) --m_nEndIndex;
}

uint32_t SpatialIndexTwoLevel::GetBlockSize(uint32_t nBlock) const {
  if (nBlock >= GetBlockCount()) return 0;
  const FilePosition nOffset = m_vBlocks[nBlock].m_nAddress;
  // Blocks at 1000 and 1600 give 600. A table that steps back from 1600 to 1000 wraps to
  // 4294966696, which the INT32_MAX limit below rejects.
  const uint32_t nSize =
      nBlock + 1 < GetBlockCount() ? m_vBlocks[nBlock + 1].m_nAddress - nOffset : m_nLastBlockSize;
  const bool bFits =
      nSize <= GetMaxBlockSize() && nSize <= INT32_MAX && uint64_t{nOffset} + nSize <= m_nFileSize;
  return bFits ? nSize : 0;
}

uint32_t SpatialIndexTwoLevel::GetFeatCount(uint32_t nBlock, const SecondLevelBlock& block) const {
  if (nBlock >= GetBlockCount()) return 0;
  // The next block's first index bounds this one, whatever item count the block claims; the last
  // block ends at m_nEndIndex, which leaves out a dropped end marker.
  const uint32_t nEnd = nBlock + 1 < GetBlockCount() ? IndexOf(nBlock + 1, 0) : m_nEndIndex;
  return std::min(block.GetItemCount(), nEnd - IndexOf(nBlock, 0));
}

int SpatialIndexTwoLevel::FillBlockBuf(InputStream* pStream, uint32_t nBlock, BYTE* pBuffer) const {
  if (!pBuffer) return -1;
  const uint32_t nSize = GetBlockSize(nBlock);
  // The size is tested first because it is 0 for a block number outside the table, which must not
  // be used as a subscript.
  const bool bRead =
      nSize != 0 && pStream && pStream->ReadExact(pBuffer, nSize, m_vBlocks[nBlock].m_nAddress);
  return bRead ? static_cast<int>(nSize) : 0;
}

bool SpatialIndexTwoLevel::GetBlock(InputStream* pStream, uint32_t nBlock,
                                    SecondLevelBlock& block) const {
  const uint32_t nSize = GetBlockSize(nBlock);
  return block.FromInputStream(pStream, nSize == 0 ? 0 : m_vBlocks[nBlock].m_nAddress, nSize);
}

// Borrows the stream's own buffer, which also serves the next look into the same block.
void SpatialIndexTwoLevel::PeekBlock(InputStream* pStream, uint32_t nBlock,
                                     SecondLevelBlock& block) const {
  const uint32_t nSize = GetBlockSize(nBlock);
  // The block is left as it was, so callers pass a new one, which has no items.
  if (nSize == 0 || !pStream) return;
  block.index_block_helper(pStream->ReadBuf(m_vBlocks[nBlock].m_nAddress, nSize), nSize);
}

SpatialKeyDwordItem SpatialIndexTwoLevel::PeekItem(InputStream* pStream, uint32_t nIndex) const {
  SecondLevelBlock block;
  // With 22 item bits, index 4194309 is item 5 of block 1. An index that falls in a gap gives the
  // item that is not there.
  PeekBlock(pStream, BlockOf(nIndex), block);
  SpatialKeyDwordItem item;
  block.UnPackItem(ItemOf(nIndex), item);
  return item;
}

FilePosition SpatialIndexTwoLevel::GetFeatAddress(InputStream* pStream, uint32_t nIndex) const {
  return PeekItem(pStream, nIndex).m_nAddress;
}

FilePosition SpatialIndexTwoLevel::GetFeatAddress(InputStream* pStream, uint32_t nIndex,
                                                  uint32_t& nSize) const {
  if (nIndex >= m_nEndIndex) return 0;
  SecondLevelBlock block;
  PeekBlock(pStream, BlockOf(nIndex), block);
  return block.GetRecord(ItemOf(nIndex), nSize);
}

SpatialKey SpatialIndexTwoLevel::GetFeatKey(InputStream* pStream, uint32_t nIndex) const {
  return WidenKey(PeekItem(pStream, nIndex).m_nKey);
}

std::unique_ptr<SpatialSearcher> SpatialIndexTwoLevel::CreateSearcher(VeskReaderImpl* pReader,
                                                                      uint16_t nSetId) const {
  return std::make_unique<SpatialSearcherTwoLevel>(*this, pReader, nSetId);
}
