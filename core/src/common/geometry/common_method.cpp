/*
 * Finds the point of a line nearest to a given point by trying its segments in turn. For each
 * segment, CalcIntersect drops a perpendicular, IsBetweenPoints tells whether the foot landed on
 * the segment, and PointDistance measures both the candidate and the length walked so far.
 * Longitude is not shortened with latitude.
 */
#include "common/geometry/common_method.h"

#include <cmath>

namespace {

constexpr double kEqualityTolerance = 1e-7;
constexpr double kBeyondAnyDistance = 99999;

// When the foot misses the segment, the nearer end stands in for it.
BinPoint NearestOnSegment(const BinPoint& a, const BinPoint& b, const BinPoint& point) {
  const BinPoint ptFoot = CommonMethod::CalcIntersect(a, b, point);
  if (CommonMethod::IsBetweenPoints(a, b, ptFoot)) return ptFoot;
  return CommonMethod::PointDistance(a, point) < CommonMethod::PointDistance(b, point) ? a : b;
}

}  // namespace

bool CommonMethod::DoubleEqual(double dA, double dB) {
  return std::fabs(dA - dB) < kEqualityTolerance;
}

double CommonMethod::PointDistance(const BinPoint& a, const BinPoint& b) {
  const double dLat = b.GetLatitude() - a.GetLatitude();
  const double dLon = b.GetLongitude() - a.GetLongitude();
  return std::sqrt(dLat * dLat + dLon * dLon);
}

bool CommonMethod::IsBetweenPoints(const BinPoint& a, const BinPoint& b, const BinPoint& point) {
  return IsBetween(point.m_nX, a.m_nX, b.m_nX) && IsBetween(point.m_nY, a.m_nY, b.m_nY);
}

BinPoint CommonMethod::CalcIntersect(const BinPoint& a, const BinPoint& b, const BinPoint& point) {
  if (a == b) return a;
  if (a.m_nX == b.m_nX) return {a.m_nX, point.m_nY};
  if (a.m_nY == b.m_nY) return {point.m_nX, a.m_nY};

  const BinVector line = b - a;
  const BinVector toPoint = point - a;
  const double dDot =
      static_cast<double>(toPoint.m_nY) * line.m_nY + static_cast<double>(toPoint.m_nX) * line.m_nX;
  // The divisor cannot be 0, since equal ends returned above. From (0,0) to (4,2), the point (3,3)
  // gives 18 / 20 = 0.9, so (3.6,1.8) is truncated to (3,1).
  const double dRatio = dDot / line.SquaredLength();
  return {TruncateToInt32(a.m_nX + dRatio * line.m_nX),
          TruncateToInt32(a.m_nY + dRatio * line.m_nY)};
}

double CommonMethod::CalcDistance(const BinPoint& point, const BinPoint* pLine, int nCount,
                                  double& dMinDistance, BinPoint& ptNearest, double& dFraction,
                                  uint32_t& nSegment) {
  dMinDistance = kBeyondAnyDistance;
  nSegment = 0;
  double dTotalLength = 0;
  double dLengthBefore = 0;
  double dAlong = 0;
  for (int i = 0; i + 1 < nCount; ++i) {
    const BinPoint ptCandidate = NearestOnSegment(pLine[i], pLine[i + 1], point);
    const double dDistance = PointDistance(ptCandidate, point);
    // Of equally near segments the first wins. If none is nearer than the starting value,
    // `ptNearest` is left untouched.
    if (dDistance < dMinDistance) {
      dMinDistance = dDistance;
      ptNearest = ptCandidate;
      nSegment = static_cast<uint32_t>(i);
      dLengthBefore = dTotalLength;
      dAlong = PointDistance(pLine[i], ptCandidate);
    }
    dTotalLength += PointDistance(pLine[i], pLine[i + 1]);
  }
  // With segments of length 3 and 1 and the nearest point 0.5 along the second, this is 3.5 / 4 =
  // 0.875.
  dFraction = dTotalLength == 0 ? 0 : (dLengthBefore + dAlong) / dTotalLength;
  return dAlong;
}
