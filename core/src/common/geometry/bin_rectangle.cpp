// The tests and unions of a box. Its clippers are in the files under clip/.
#include "common/geometry/bin_rectangle.h"

#include <algorithm>

namespace {

BinPoint Lower(BinPoint a, BinPoint b) {
  return {std::min(a.m_nX, b.m_nX), std::min(a.m_nY, b.m_nY)};
}

BinPoint Upper(BinPoint a, BinPoint b) {
  return {std::max(a.m_nX, b.m_nX), std::max(a.m_nY, b.m_nY)};
}

int32_t Middle(int32_t nA, int32_t nB) { return static_cast<int32_t>((int64_t{nA} + nB) / 2); }

// Once the inner box's lower corner is inside, only its upper corner's high sides remain to be
// tested. Shared borders count as covered.
bool Covers(const BinRectangle& outer, const BinRectangle& inner) {
  return outer.Contains(inner.m_ptMin) && outer.m_ptMax.m_nX >= inner.m_ptMax.m_nX &&
         outer.m_ptMax.m_nY >= inner.m_ptMax.m_nY;
}

}  // namespace

BinPoint BinRectangle::Center() const {
  return {Middle(m_ptMin.m_nX, m_ptMax.m_nX), Middle(m_ptMin.m_nY, m_ptMax.m_nY)};
}

// The remainder turns 4 into the lower left corner again, so that edge n can run from corner n to
// n + 1. The number must not be negative.
BinPoint BinRectangle::CornerPoint(int nCorner) const {
  switch (nCorner % kCornerCount) {
    case kLowerLeft:
      return m_ptMin;
    case kUpperLeft:
      return {m_ptMin.m_nX, m_ptMax.m_nY};
    case kUpperRight:
      return m_ptMax;
    default:
      return {m_ptMax.m_nX, m_ptMin.m_nY};
  }
}

std::vector<BinPoint> BinRectangle::Outline() const {
  return {m_ptMin, CornerPoint(kUpperLeft), m_ptMax, CornerPoint(kLowerRight)};
}

// An empty line counts as contained here, whereas GetRelationship calls it disjoint.
bool BinRectangle::Contains(const BinPolyline& line) const {
  return std::all_of(line.begin(), line.end(), [this](BinPoint point) { return Contains(point); });
}

// The points of all rings are tested as one run, which is enough because a box is convex.
bool BinRectangle::Contains(const BinPolygon& polygon) const {
  return Contains(BinPolyline{polygon.PointCount(), polygon.m_pPoints});
}

bool BinRectangle::Overlap(const BinRectangle& other, BinRectangle& shared) const {
  if (!IsOverlap(other)) return false;
  shared = {Upper(m_ptMin, other.m_ptMin), Lower(m_ptMax, other.m_ptMax)};
  return true;
}

BinRectangle::Relationship BinRectangle::GetRelationship(const BinRectangle& other) const {
  if (!IsOverlap(other)) return kDisjoint;
  // Equal boxes cover each other; testing this direction first makes them kContains.
  if (Covers(*this, other)) return kContains;
  return Covers(other, *this) ? kWithin : kCrossing;
}

BinRectangle::Relationship BinRectangle::GetRelationship(const BinSegment& segment) const {
  const uint32_t nStartCode = GetPositionCode(segment.m_ptStart);
  const uint32_t nEndCode = GetPositionCode(segment.m_ptEnd);
  // Two ends beyond the same side cannot reach the box: codes 5 and 9 share kLeftOf.
  if ((nStartCode & nEndCode) != 0) return kDisjoint;
  if ((nStartCode | nEndCode) == 0) return kContains;
  // With both ends outside, the codes cannot decide: from left (1) to above (8) a segment may cut
  // the corner or miss it, so the edges are tested.
  return nStartCode == 0 || nEndCode == 0 || IsEdgeIntersected(segment) ? kCrossing : kDisjoint;
}

BinRectangle::Relationship BinRectangle::GetRelationship(const BinPolyline& line) const {
  if (line.m_nCount == 0) return kDisjoint;
  // A line cannot get from inside to outside without a crossing segment, so all others agree.
  Relationship eRelationship = kContains;
  for (uint32_t i = 1; i < line.m_nCount && eRelationship != kCrossing; ++i) {
    eRelationship = GetRelationship(BinSegment(line.m_pPoints[i - 1], line.m_pPoints[i]));
  }
  return eRelationship;
}

void BinRectangle::Union(const BinRectangle& other) {
  if (!other.IsValid()) return;
  *this = IsValid() ? BinRectangle(Lower(m_ptMin, other.m_ptMin), Upper(m_ptMax, other.m_ptMax))
                    : other;
}

void BinRectangle::Union(const BinPoint& point) {
  // The unset point lies just beyond the earth, so an unset box fails this test. Otherwise Upper
  // would keep kUnsetX and kUnsetY as the maximum.
  const bool bStarted = m_ptMin.IsOnEarth() || m_ptMax.IsOnEarth();
  *this = bStarted ? BinRectangle(Lower(m_ptMin, point), Upper(m_ptMax, point))
                   : BinRectangle(point, point);
}

void BinRectangle::Union(const BinPoint* pPoints, uint32_t nCount) {
  if (!pPoints) return;
  for (const BinPoint& point : BinPolyline{nCount, pPoints}) Union(point);
}

// Compares with the endless lines, so a point far above the box can still be on kOnMinX. A corner
// sets two bits, such as 9 for the lower left.
uint32_t BinRectangle::OnBoxEdge2(const BinPoint& point) const {
  uint32_t nLines = 0;
  if (point.m_nX == m_ptMin.m_nX) {
    nLines |= kOnMinX;
  } else if (point.m_nX == m_ptMax.m_nX) {
    nLines |= kOnMaxX;
  }
  if (point.m_nY == m_ptMin.m_nY) {
    nLines |= kOnMinY;
  } else if (point.m_nY == m_ptMax.m_nY) {
    nLines |= kOnMaxY;
  }
  return nLines;
}

BinRectangle::Corner BinRectangle::OnBoxCorner(const BinPoint& point) const {
  for (const Corner eCorner : {kLowerLeft, kUpperLeft, kUpperRight, kLowerRight}) {
    if (point == CornerPoint(eCorner)) return eCorner;
  }
  return kNoCorner;
}

// The point must lie in the box, as each test checks just one end of its side. The strict
// comparison hands a corner to the edge that starts there: in a box from (0, 0) to (10, 10), the
// point (0, 10) fails the left test and gives kTopEdge.
BinRectangle::Edge BinRectangle::OnBoxEdge(const BinPoint& point) const {
  if (point.m_nX == m_ptMin.m_nX && point.m_nY < m_ptMax.m_nY) return kLeftEdge;
  if (point.m_nY == m_ptMax.m_nY && point.m_nX < m_ptMax.m_nX) return kTopEdge;
  if (point.m_nX == m_ptMax.m_nX && point.m_nY > m_ptMin.m_nY) return kRightEdge;
  if (point.m_nY == m_ptMin.m_nY && point.m_nX > m_ptMin.m_nX) return kBottomEdge;
  return kNoEdge;
}

// A segment that stays strictly inside meets no edge and gives false. The last edge ends at corner
// 4, which wraps to the first.
bool BinRectangle::IsEdgeIntersected(const BinSegment& segment) const {
  for (int nEdge = 0; nEdge < kCornerCount; ++nEdge) {
    if (BinSegment(CornerPoint(nEdge), CornerPoint(nEdge + 1)).IsCross(segment)) return true;
  }
  return false;
}
