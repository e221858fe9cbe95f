/*
 * Gives out the points of a polygon, which are read through ReadPoints when needed and kept in
 * m_cache. The rings share one array of points, and m_vRingEnds holds the index after the last
 * point of each ring. The getters work on half-open runs and meet in LoadRun, which passes
 * inclusive ends to the cache.
 */
#include "plugin/geometry_attr/lazy_polygon.h"

#include <algorithm>

#include "plugin/base/hand_out.h"
#include "plugin/geometry_attr/shape_text.h"

void LazyPolygon::Reset() {
  m_vRingEnds.clear();
  m_cache.Clear();
}

void LazyPolygon::Assign(const BinRectangle& boundary, std::vector<uint32_t> vRingEnds,
                         std::vector<BinPoint> vPoints) {
  m_boundary = boundary;
  m_vRingEnds = std::move(vRingEnds);
  m_cache.Assign(std::move(vPoints));
}

uint32_t LazyPolygon::LoadRun(uint32_t nStart, uint32_t nEnd, const BinPoint** ppPoints) const {
  const uint32_t nLast = nEnd - 1;
  const BinPoint* pPoints = m_cache.Get(
      nStart, nLast, PointCount(), [&](BinPoint* pOut) { return ReadPoints(nStart, nLast, pOut); });
  if (ppPoints) *ppPoints = pPoints;
  return pPoints ? nEnd - nStart : 0;
}

bool LazyPolygon::CopyRun(uint32_t nStart, uint32_t nEnd, BinPoint* pOut) const {
  const BinPoint* pPoints = nullptr;
  if (LoadRun(nStart, nEnd, &pPoints) == 0) return false;
  std::copy_n(pPoints, nEnd - nStart, pOut);
  return true;
}

uint32_t LazyPolygon::GetPoints(const BinPoint** ppPoints) const {
  return LoadRun(0, PointCount(), ppPoints);
}

uint32_t LazyPolygon::GetPointsInRing(uint32_t nRing, const BinPoint** ppPoints) const {
  // An unknown ring becomes an empty run, for which LoadRun returns 0 whatever the cache gives.
  if (nRing >= GetNumberOfRings()) return LoadRun(0, 0, ppPoints);
  return LoadRun(RingStart(nRing), m_vRingEnds[nRing], ppPoints);
}

uint32_t LazyPolygon::GetRings(const uint32_t** ppRingEnds) const {
  return HandOut(m_vRingEnds, ppRingEnds);
}

int LazyPolygon::PointIdxToRingIdx(uint32_t nIndex) const {
  // With ring ends 4 and 9, index 3 is in ring 0, index 4 in ring 1, and 9 gives -1.
  const auto itRing = std::upper_bound(m_vRingEnds.begin(), m_vRingEnds.end(), nIndex);
  return itRing == m_vRingEnds.end() ? -1 : static_cast<int>(itRing - m_vRingEnds.begin());
}

uint32_t LazyPolygon::GetRangePoints(uint32_t nFirst, uint32_t nLast, BinPoint* pOut) const {
  const int nRing = PointIdxToRingIdx(nFirst);
  if (nRing < 0 || nLast < RingStart(nRing) || nLast >= PointCount()) return 0;
  // A null pOut asks for the count alone.
  if (nFirst < nLast) return !pOut || CopyRun(nFirst, nLast + 1, pOut) ? nLast + 1 - nFirst : 0;

  // From here the run wraps past the end of the ring. In a ring of points 4 to 8, 7 to 5 takes 7,
  // 8, 4, 5; equal indexes go right round and give the start point twice.
  const uint32_t nStart = RingStart(nRing);
  const uint32_t nEnd = m_vRingEnds[nRing];
  const uint32_t nToEnd = nEnd - nFirst;
  if (pOut && !(CopyRun(nFirst, nEnd, pOut) && CopyRun(nStart, nLast + 1, pOut + nToEnd))) return 0;
  return nToEnd + (nLast + 1 - nStart);
}

bool LazyPolygon::ToKiv(OutputStream* pOut) const {
  const BinPoint* pPoints = nullptr;
  if (GetPoints(&pPoints) == 0) return false;
  KivPolygon polygon;
  for (uint32_t nRing = 0; nRing < GetNumberOfRings(); ++nRing) {
    const uint32_t nStart = RingStart(nRing);
    if (!polygon.AddLinearRing({pPoints + nStart, m_vRingEnds[nRing] - nStart})) return false;
  }
  return WriteEscapedKivText(pOut, polygon.ToString());
}
