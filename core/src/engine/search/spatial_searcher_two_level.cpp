/*
 * Walks the blocks that may hold keys of a range, one run for each block. SeekRange picks the
 * first block from the table of first keys, and NextRun fetches the next one through the reader
 * and narrows it to the range. Between calls just block numbers are kept, no pointer to a block.
 */
#include "engine/search/spatial_searcher_two_level.h"

#include "engine/index/partition_point.h"
#include "engine/reader/vesk_reader_impl.h"

void SpatialSearcherTwoLevel::Reset() {
  // The base's SetBox, SetPoint and SetBandHull call this override, so a new shape also clears a
  // failure.
  SpatialIndexSearcher::Reset();
  m_bFailed = false;
}

bool SpatialSearcherTwoLevel::UnPackItem(uint32_t nIndex, SpatialKeyDwordItem& item) const {
  const SecondLevelBlock* pBlock =
      m_pReader->Get2ndLvSpatialIndexBlock(m_nSetId, m_index.BlockOf(nIndex));
  return pBlock && pBlock->UnPackItem(m_index.ItemOf(nIndex), item);
}

FilePosition SpatialSearcherTwoLevel::GetFeatAddress(uint32_t nIndex) const {
  SpatialKeyDwordItem item;
  return UnPackItem(nIndex, item) ? item.m_nAddress : 0;
}

SpatialKey SpatialSearcherTwoLevel::GetFeatKey(uint32_t nIndex) const {
  SpatialKeyDwordItem item;
  return UnPackItem(nIndex, item) ? item.m_nKey : kNoSpatialKey;
}

// Only a set of one block is likely to lie in so few cells that reading its last key pays.
SpatialKeyRange SpatialSearcherTwoLevel::KeySpan() const {
  if (m_index.GetBlockCount() != 1 || m_index.GetEndIndex() == 0) return KeyLib::kAllKeys;
  return {m_index.GetBlockTable().front().m_nKey, GetFeatKey(m_index.GetEndIndex() - 1)};
}

void SpatialSearcherTwoLevel::SeekRange(StoredRange range) {
  const std::vector<SpatialKeyDwordItem>& vTable = m_index.GetBlockTable();
  m_range = range;
  // With first keys 10, 20, 30 and a low key of 20 this gives 1, and the step back gives 0, whose
  // last items may have key 20 too.
  m_nNextBlock = PartitionPoint(0, m_index.GetBlockCount(),
                                [&](uint32_t i) { return vTable[i].m_nKey < range.m_nLow; });
  // The table holds first keys, so the range may begin in the block before.
  if (m_nNextBlock > 0) --m_nNextBlock;
}

const SecondLevelBlock* SpatialSearcherTwoLevel::NextBlock() {
  if (m_bFailed || m_nNextBlock >= m_index.GetBlockCount() ||
      m_index.GetBlockTable()[m_nNextBlock].m_nKey > m_range.m_nHigh) {
    return nullptr;
  }
  const SecondLevelBlock* pBlock = m_pReader->Get2ndLvSpatialIndexBlock(m_nSetId, m_nNextBlock++);
  // The failure lasts until Reset, so later ranges give nothing either.
  m_bFailed = !pBlock;
  return pBlock;
}

bool SpatialSearcherTwoLevel::NextRun(Run& run) {
  // Taken first, because NextBlock moves on to the following number.
  const uint32_t nBlock = m_nNextBlock;
  const SecondLevelBlock* pBlock = NextBlock();
  if (!pBlock) return false;
  const uint32_t nCount = m_index.GetFeatCount(nBlock, *pBlock);
  // All keys of the first block may lie below the range. Both ends are then nCount, and true with
  // an empty run makes the caller go on to the next block.
  const uint32_t nFirst = pBlock->LowerBound(0, nCount, m_range.m_nLow);
  const uint32_t nEnd = pBlock->UpperBound(nFirst, nCount, m_range.m_nHigh);
  run = {m_index.IndexOf(nBlock, nFirst), m_index.IndexOf(nBlock, nEnd)};
  return true;
}
