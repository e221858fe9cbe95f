/*
 * Opens the index of one attribute and walks down its levels to a posting. Construction tells the
 * two stored layouts apart and leaves level 0 in memory, either read from the stream or made up as
 * a single entry, so that lookups follow one path for both. From there each level supplies the
 * offset of the next block: reading a second-level block repeats the first-level read, and reading
 * a third-level block repeats both. The blocks passed on the way down are not kept in the index.
 */
#include "engine/index/attribute_index.h"

#include "engine/index/partition_point.h"
#include "engine/index/stored_items.h"
#include "engine/search/attr_searcher.h"

namespace {

// Is 64 bits wide so that sums built on it cannot wrap: 0x20000000 entries of 8 bytes would come
// to 0 in 32 bits.
uint64_t EntriesOffset(FilePosition nIndexOffset) {
  return uint64_t{nIndexOffset} + sizeof(AttrIndexHeader);
}

// Each layout is known by its first entry, which points right behind the last.
template <class Entry>
bool HasEntriesOf(InputStream* pStream, FilePosition nOffset) {
  AttrIndexHeader header;
  Entry first;
  // An index at 1000 has its entries at 1012. With three level-0 entries of 12 bytes the first
  // must point to 1048, with three first-level items of 8 bytes to 1036.
  return ReadItem(pStream, nOffset, header) && ReadItem(pStream, EntriesOffset(nOffset), first) &&
         first.m_nOffset == EntriesOffset(nOffset) + uint64_t{header.m_nCount} * sizeof(Entry);
}

}  // namespace

AttributeIndex::AttributeIndex(InputStream* pStream, FilePosition nOffset, uint32_t nAttr,
                               AttrImplBase* pPlugin, const SpatialIndex* pSpatialIndex)
    : m_bHasZeroLevel(CheckZeroLvIndex(pStream, nOffset)),
      m_nAttr(nAttr),
      m_pPlugin(pPlugin),
      m_pSpatialIndex(pSpatialIndex) {
  // Level 0 then stays empty and every key lookup fails. The test for 0 also guards the `m_nCount
  // - 1` in MakeUpZeroLevel.
  if (!ReadItem(pStream, nOffset, m_header) || m_header.m_nCount == 0) return;
  if (m_bHasZeroLevel) {
    m_vZeroLevel =
        ReadItems<AttrIndexZeroLevelItem>(pStream, EntriesOffset(nOffset), m_header.m_nCount);
  } else {
    MakeUpZeroLevel(pStream, nOffset);
  }
}

void AttributeIndex::MakeUpZeroLevel(InputStream* pStream, FilePosition nOffset) {
  AttrIndex1stLevelItem first;
  AttrIndex1stLevelItem last;
  const uint64_t nEntries = EntriesOffset(nOffset);
  if (ReadItem(pStream, nEntries, first) &&
      ReadItem(pStream, nEntries + uint64_t{m_header.m_nCount - 1} * sizeof last, last)) {
    // Points at the index header, not behind it, as Get1stLvBlock reads the block together with
    // its header.
    m_vZeroLevel.push_back({first.m_nKey, last.m_nKey, nOffset});
  }
}

bool AttributeIndex::CheckZeroLvIndex(InputStream* pStream, FilePosition nOffset) {
  return HasEntriesOf<AttrIndexZeroLevelItem>(pStream, nOffset);
}

bool AttributeIndex::CheckOneLvIndex(InputStream* pStream, FilePosition nOffset) {
  return HasEntriesOf<AttrIndex1stLevelItem>(pStream, nOffset);
}

// Needs intervals that ascend without overlap. With [10, 20] and [30, 40], key 25 stops at
// position 1, whose minimum of 30 turns it down; nZeroLevel is then 1 although the result is
// false.
bool AttributeIndex::FindZeroLevel(uint32_t nKey, uint32_t& nZeroLevel) const {
  const auto nCount = static_cast<uint32_t>(m_vZeroLevel.size());
  nZeroLevel =
      PartitionPoint(0, nCount, [&](uint32_t i) { return m_vZeroLevel[i].m_nMaxKey < nKey; });
  return nZeroLevel < nCount && m_vZeroLevel[nZeroLevel].m_nMinKey <= nKey;
}

bool AttributeIndex::Get1stLvBlock(InputStream* pStream, uint32_t nZeroLevel,
                                   AttrIndex1stLvBlock& block) const {
  return nZeroLevel < m_vZeroLevel.size() &&
         block.FromInputStream(pStream, m_vZeroLevel[nZeroLevel].m_nOffset, m_bHasZeroLevel) != 0;
}

bool AttributeIndex::Get2ndLvBlock(InputStream* pStream, uint32_t nZeroLevel, uint32_t nFirstLevel,
                                   AttrIndex2ndLvBlock& block) const {
  AttrIndex1stLvBlock parent;
  return Get1stLvBlock(pStream, nZeroLevel, parent) &&
         block.FromInputStream(pStream, parent.GetItem(nFirstLevel).m_nOffset) != 0;
}

bool AttributeIndex::Get3rdLvBlock(InputStream* pStream, uint32_t nZeroLevel, uint32_t nFirstLevel,
                                   uint32_t nItem, AttrIndex3rdLvBlock& block) const {
  AttrIndex2ndLvBlock parent;
  return Get2ndLvBlock(pStream, nZeroLevel, nFirstLevel, parent) &&
         block.FromInputStream(pStream, parent.GetItem(nItem).m_nOffset) != 0;
}

uint32_t AttributeIndex::GetFeatIndex(InputStream* pStream, const AttrIndexId& id) const {
  AttrIndex3rdLvBlock block;
  // The result can be ignored: a block that was not loaded has no elements, so the lookup below
  // gives kInvalidIndex.
  Get3rdLvBlock(pStream, id.m_nZeroLevel, id.m_nFirstLevel, id.m_nItem, block);
  return block.GetFeatIndex(id.m_nElement);
}

std::unique_ptr<AttrSearcher> AttributeIndex::CreateSearcher(VeskReaderImpl* pReader,
                                                             uint16_t nSetId) const {
  return std::make_unique<AttrSearcher>(*this, pReader, nSetId);
}
