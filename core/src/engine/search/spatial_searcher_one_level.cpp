/*
 * Finds the features of a range with two searches over the index's items, which must ascend by
 * key. A range therefore gives one run at most.
 */
#include "engine/search/spatial_searcher_one_level.h"

#include <utility>

#include "engine/index/partition_point.h"

FilePosition SpatialSearcherOneLevel::GetFeatAddress(uint32_t nIndex) const {
  return m_index.GetFeatAddress(nullptr, nIndex);
}

SpatialKey SpatialSearcherOneLevel::GetFeatKey(uint32_t nIndex) const {
  const SpatialKeyDwordItem* pItem = m_index.GetItem(nIndex);
  return pItem ? pItem->m_nKey : kNoSpatialKey;
}

SpatialKeyRange SpatialSearcherOneLevel::KeySpan() const {
  const uint32_t nCount = m_index.GetFeatCount();
  return nCount == 0 ? SpatialKeyRange() : SpatialKeyRange{GetFeatKey(0), GetFeatKey(nCount - 1)};
}

void SpatialSearcherOneLevel::SeekRange(StoredRange range) {
  const SpatialKeyDwordItem* pItems = m_index.GetItem();
  const uint32_t nCount = m_index.GetFeatCount();
  // With keys 3, 5, 5, 9 and the range 5 to 8, the run goes from 1 up to 3. When no key is in the
  // range, both ends are equal.
  m_pending.m_nFirst =
      PartitionPoint(0, nCount, [&](uint32_t i) { return pItems[i].m_nKey < range.m_nLow; });
  m_pending.m_nEnd = PartitionPoint(m_pending.m_nFirst, nCount,
                                    [&](uint32_t i) { return pItems[i].m_nKey <= range.m_nHigh; });
}

bool SpatialSearcherOneLevel::NextRun(Run& run) {
  // The run is taken out, so a second call gives an empty one and false.
  run = std::exchange(m_pending, {});
  return run.m_nFirst < run.m_nEnd;
}
