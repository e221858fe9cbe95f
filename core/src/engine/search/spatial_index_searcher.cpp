/*
 * Turns a shape into hits by stages, each refilled from the one before when it runs dry: boxes
 * give ranges of keys, ranges give runs through the derived class's SeekRange and NextRun, and
 * runs give feature indexes. A corridor skips the boxes and gets its ranges at once.
 */
#include "engine/search/spatial_index_searcher.h"

#include <algorithm>
#include <utility>

#include "engine/index/spatial_index.h"

void SpatialIndexSearcher::Reset() {
  m_vBoxes.clear();
  m_nNextBox = 0;
  m_vRanges.clear();
  m_nNextRange = 0;
  m_bInRange = false;
  m_bScanning = false;
  m_run = {};
}

void SpatialIndexSearcher::SetBox(const BinRectangle& box) {
  Reset();
  m_vBoxes = ClipToKeyBox(GetSpatialIndex()->GetKeyGenerator(), box);
}

void SpatialIndexSearcher::SetPoint(const BinPoint& point) {
  Reset();
  m_vBoxes = ClipToKeyBox(GetSpatialIndex()->GetKeyGenerator(), point);
}

void SpatialIndexSearcher::SetBandHull(const BinBandHull& hull) {
  Reset();
  m_vRanges = KeysOfCorridor(GetSpatialIndex()->GetKeyGenerator(), hull);
}

bool SpatialIndexSearcher::NextBox() {
  if (m_nNextBox >= m_vBoxes.size()) return false;
  // Keeping the ranges of just the box before is enough, since ClipToKeyBox gives at most two
  // boxes.
  const KeyRanges vSearched = std::exchange(m_vRanges, {});
  GetSpatialIndex()->GetKeyGenerator().QueryKeys(m_vBoxes[m_nNextBox++], m_vRanges, KeySpan());
  // A large cell can meet the parts on both sides of the 180th meridian.
  if (!vSearched.empty()) m_vRanges = Difference(m_vRanges, vSearched);
  m_nNextRange = 0;
  return true;
}

bool SpatialIndexSearcher::NextRange() {
  // Ranges ascend, so once one starts past 32 bits, the rest of this box hold no key that an index
  // can store. The loop also passes over a box without ranges.
  while (m_nNextRange >= m_vRanges.size() || m_vRanges[m_nNextRange].first > UINT32_MAX) {
    if (!NextBox()) return false;
  }
  const SpatialKeyRange& range = m_vRanges[m_nNextRange++];
  SeekRange({static_cast<uint32_t>(range.first),
             static_cast<uint32_t>(std::min<SpatialKey>(range.last, UINT32_MAX))});
  m_bInRange = true;
  return true;
}

uint32_t SpatialIndexSearcher::NextItem() {
  while (m_run.m_nFirst >= m_run.m_nEnd) {
    // Once NextRun has given false, it is not called again until the next SeekRange.
    m_bInRange = m_bInRange && NextRun(m_run);
    if (!m_bInRange) return kEnd;
  }
  m_result.SetFeatIndex(m_run.m_nFirst);
  return m_run.m_nFirst++;
}

uint32_t SpatialIndexSearcher::Next() {
  uint32_t nIndex = NextItem();
  while (nIndex == kEnd && NextRange()) nIndex = NextItem();
  return nIndex;
}

uint32_t SpatialIndexSearcher::NextScanAll() {
  // The first call drops the shape; later ones carry on from there, and after the end they keep
  // giving kEnd.
  if (!m_bScanning) {
    Reset();
    SeekRange({0, UINT32_MAX});
    m_bInRange = m_bScanning = true;
  }
  return NextItem();
}
