#include "common/geometry/bin_ring.h"

#include <cmath>
#include <limits>

namespace {

enum class EdgeSide { kOnPoint, kRightOfPoint, kElsewhere };

// Where an edge meets the horizontal line through a point.
EdgeSide LocateEdge(BinPoint ptFrom, BinPoint ptTo, double dX, double dY) {
  if (!IsBetween(dY, ptFrom.m_nY, ptTo.m_nY)) return EdgeSide::kElsewhere;
  const BinVector edge = ptTo - ptFrom;
  if (edge.m_nY == 0) {
    return IsBetween(dX, ptFrom.m_nX, ptTo.m_nX) ? EdgeSide::kOnPoint : EdgeSide::kElsewhere;
  }
  // Multiplying first keeps a point that is exactly on the edge exactly on it.
  const double dEdgeX = ptFrom.m_nX + (dY - ptFrom.m_nY) * edge.m_nX / edge.m_nY;
  if (dX < dEdgeX) return EdgeSide::kRightOfPoint;
  return dX - dEdgeX <= std::numeric_limits<double>::epsilon() ? EdgeSide::kOnPoint
                                                               : EdgeSide::kElsewhere;
}

}  // namespace

bool BinRing::Contains(double dX, double dY) const {
  if (m_nCount == 0) return false;
  bool bInside = false;
  BinPoint ptFrom = m_pPoints[m_nCount - 1];
  for (const BinPoint& ptTo : *this) {
    const EdgeSide eSide = LocateEdge(ptFrom, ptTo, dX, dY);
    if (eSide == EdgeSide::kOnPoint) return false;
    // A vertex on the line counts as below it, so a ring that only touches it crosses evenly.
    const bool bChangesSide = (ptFrom.m_nY > dY) != (ptTo.m_nY > dY);
    if (bChangesSide && eSide == EdgeSide::kRightOfPoint) bInside = !bInside;
    ptFrom = ptTo;
  }
  return bInside;
}

int BinRing::IsClockwise() const {
  // Measured from the ring's own first point, or a small ring far from (0, 0) drowns in rounding.
  double dTwiceArea = 0;
  for (uint32_t i = 2; i < m_nCount; ++i) {
    dTwiceArea += (m_pPoints[i - 1] - m_pPoints[0]).Cross(m_pPoints[i] - m_pPoints[0]);
  }
  if (dTwiceArea == 0) return kNoArea;
  return dTwiceArea < 0 ? kClockwise : kCounterClockwise;
}
