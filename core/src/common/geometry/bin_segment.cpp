/*
 * Side tests, crossings, distances and positions along a segment. The side and crossing tests work
 * on integer coordinate differences, and the sign of a cross product from IsLeft decides
 * containment and crossing alike. Distances go through degrees instead: the nearest point is found
 * on a plane laid at the query point's latitude, then measured as a great circle. Results that are
 * points go back to integer units, so they can lie slightly off the line.
 */
#include "common/geometry/bin_segment.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "common/geometry/coordinate_math.h"
#include "common/geometry/ground_plane.h"

namespace {

// In square degrees. A segment below this counts as a point.
constexpr double kPointLikeSquaredLength = 1e-10;

bool RangesMeet(const BinSegment& a, const BinSegment& b, int32_t BinPoint::*pAxis) {
  const auto [nMinA, nMaxA] = std::minmax(a.m_ptStart.*pAxis, a.m_ptEnd.*pAxis);
  const auto [nMinB, nMaxB] = std::minmax(b.m_ptStart.*pAxis, b.m_ptEnd.*pAxis);
  return nMinA <= nMaxB && nMinB <= nMaxA;
}

// IsLeft gives -1, 0 or 1, so the product is positive only when both ends are strictly on the same
// side. An end on the line makes it 0, which lets touching count as crossing.
bool IsWhollyOnOneSide(const BinSegment& segment, const BinSegment& line) {
  return line.IsLeft(segment.m_ptStart) * line.IsLeft(segment.m_ptEnd) > 0;
}

double ToDegrees(int64_t nUnits) { return static_cast<double>(nUnits) / BinPoint::kUnitsPerDegree; }

double DotInDegrees(BinVector a, BinVector b) {
  return ToDegrees(a.m_nY) * ToDegrees(b.m_nY) + ToDegrees(a.m_nX) * ToDegrees(b.m_nX);
}

BinPoint NearestPoint(const BinSegment& segment, const BinPoint& point) {
  const BinPoint ptStart = segment.m_ptStart;
  const BinVector direction = segment.Direction();
  if (DotInDegrees(direction, direction) < kPointLikeSquaredLength) return ptStart;

  const GroundPlane plane(point.GetLatitude());
  const auto place = [&](const BinPoint& end) {
    const BinVector way = end - point;
    return plane.Place(ToDegrees(way.m_nY), ToDegrees(way.m_nX));
  };
  // The query point is the origin of the plane, hence {0, 0}. Truncation drops the fraction of the
  // offset towards the start: ratio 0.5 along (5, -5) moves by (2, -2).
  const double dRatio =
      CGeoPoint::FootRatioOnSegment({0, 0}, place(ptStart), place(segment.m_ptEnd));
  return {TruncateToInt32(ptStart.m_nX + std::trunc(dRatio * direction.m_nX)),
          TruncateToInt32(ptStart.m_nY + std::trunc(dRatio * direction.m_nY))};
}

// The segments must not be parallel.
BinPoint CrossingOfLines(const BinSegment& a, const BinSegment& b) {
  // Solves for the ratio along `a` at which the lines meet. For (0, 0)-(4, 4) and (0, 4)-(4, 0) it
  // is -16 / -32 = 0.5, giving (2, 2).
  const BinVector direction = a.Direction();
  const double dRatio =
      (b.m_ptStart - a.m_ptStart).Cross(b.Direction()) / direction.Cross(b.Direction());
  return {RoundToInt32(a.m_ptStart.m_nX + direction.m_nX * dRatio),
          RoundToInt32(a.m_ptStart.m_nY + direction.m_nY * dRatio)};
}

}  // namespace

int BinSegment::IsLeft(const BinPoint& point) const {
  const double dCross = Direction().Cross(point - m_ptStart);
  return (dCross > 0) - (dCross < 0);
}

bool BinSegment::Contains(const BinPoint& point) const {
  return IsBetween(point.m_nX, m_ptStart.m_nX, m_ptEnd.m_nX) &&
         IsBetween(point.m_nY, m_ptStart.m_nY, m_ptEnd.m_nY) && IsLeft(point) == 0;
}

// The range tests matter for segments on one line, where each side test gives 0: (0, 0)-(1, 1) and
// (2, 2)-(3, 3) are told apart only by their ranges.
bool BinSegment::IsCross(const BinSegment& other) const {
  return !IsDegenerate() && !other.IsDegenerate() && RangesMeet(*this, other, &BinPoint::m_nX) &&
         RangesMeet(*this, other, &BinPoint::m_nY) && !IsWhollyOnOneSide(other, *this) &&
         !IsWhollyOnOneSide(*this, other);
}

bool BinSegment::IsCross(const BinSegment& other, BinPoint& ptShared) const {
  if (!IsCross(other)) return false;
  // Ends are tried first because parallel segments that cross must overlap on one line, so one
  // holds an end of the other. That keeps parallel lines out of CrossingOfLines, and a shared end
  // is returned without rounding.
  if (Contains(other.m_ptStart)) {
    ptShared = other.m_ptStart;
  } else if (Contains(other.m_ptEnd)) {
    ptShared = other.m_ptEnd;
  } else if (other.Contains(m_ptStart)) {
    ptShared = m_ptStart;
  } else if (other.Contains(m_ptEnd)) {
    ptShared = m_ptEnd;
  } else {
    ptShared = CrossingOfLines(*this, other);
  }
  return true;
}

double BinSegment::EarthDist() const {
  return GreatCircleDistance(m_ptStart.GetLatitude(), m_ptEnd.GetLatitude(),
                             ToDegrees((m_ptStart - m_ptEnd).m_nX));
}

double BinSegment::DistToSegment(const BinPoint& point, BinPoint& ptNearest) const {
  const BinSegment way(point, NearestPoint(*this, point));
  ptNearest = way.m_ptEnd;
  return way.EarthDist();
}

double BinSegment::CosinAngle(const BinPoint& point) const {
  const BinVector toPoint = point - m_ptStart;
  const double dCross = Direction().Cross(toPoint);
  // A zero cross product also covers a segment or vector of no length, which would otherwise
  // divide 0 by 0.
  return dCross == 0 ? 0 : dCross / std::sqrt(Distance2() * toPoint.SquaredLength());
}

bool BinSegment::GetRatio(const BinPoint& point, double& dRatio) const {
  const BinVector direction = Direction();
  // The longer axis has a nonzero length unless the segment is degenerate. The point need not be
  // on the segment: on (0, 0)-(10, 4), the point (5, 0) gives 0.5.
  const auto pAxis =
      std::abs(direction.m_nX) < std::abs(direction.m_nY) ? &BinVector::m_nY : &BinVector::m_nX;
  const int64_t nLength = direction.*pAxis;
  const int64_t nAlong = (point - m_ptStart).*pAxis;
  const bool bAtAnEnd = nAlong == 0 || nAlong == nLength;
  dRatio = bAtAnEnd ? 0 : static_cast<double>(nAlong) / static_cast<double>(nLength);
  return 0 <= dRatio && dRatio < 1;
}

bool BinSegment::GetTrimPoint(double dRatio, BinPoint& point) const {
  // Written as a negation so that NaN is rejected too; `point` is then left unchanged.
  if (!(0 <= dRatio && dRatio < 1)) return false;
  const BinVector direction = Direction();
  // Halves round up whatever the sign: an offset of 2.5 becomes 3, and -2.5 becomes -2.
  point = {TruncateToInt32(m_ptStart.m_nX + std::floor(0.5 + direction.m_nX * dRatio)),
           TruncateToInt32(m_ptStart.m_nY + std::floor(0.5 + direction.m_nY * dRatio))};
  return true;
}
