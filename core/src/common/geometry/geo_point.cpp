/*
 * Measures from a point to lines and segments by finding the foot in the plane of degrees.
 * FootRatio places the foot, FootRatioOnSegment holds it between the ends, and PointAt turns the
 * ratio back into a point. The callers differ in how they then measure the way to it: over the
 * sphere in metres, or straight in the plane. The rest compares, rounds and writes out points.
 */
#include "common/geometry/geo_point.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/geometry/coordinate_math.h"

namespace {

double Dot(const CGeoPoint& a, const CGeoPoint& b) { return a.m_dY * b.m_dY + a.m_dX * b.m_dX; }

double Length(const CGeoPoint& way) { return std::sqrt(Dot(way, way)); }

CGeoPoint Way(const VK_DOUBLE_POINT& ptFrom, const VK_DOUBLE_POINT& ptTo) {
  return CGeoPoint(ptTo) - CGeoPoint(ptFrom);
}

// Where the foot of `point` lies on the line that has `a` at 0 and `b` at 1.
double FootRatio(const VK_DOUBLE_POINT& point, const VK_DOUBLE_POINT& a, const VK_DOUBLE_POINT& b) {
  const CGeoPoint line = Way(a, b);
  const double dSquaredLength = Dot(line, line);
  // For a line from (0,0) to (4,0), the point (1,3) gives 4 / 16 = 0.25. A foot beyond the ends
  // gives a ratio below 0 or above 1.
  return dSquaredLength == 0 ? 0 : Dot(Way(a, point), line) / dSquaredLength;
}

VK_DOUBLE_POINT PointAt(double dRatio, const VK_DOUBLE_POINT& a, const VK_DOUBLE_POINT& b) {
  return CGeoPoint(a) + Way(a, b) * dRatio;
}

VK_DOUBLE_POINT FootOnSegment(const VK_DOUBLE_POINT& point, const VK_DOUBLE_POINT& a,
                              const VK_DOUBLE_POINT& b) {
  const double dRatio = CGeoPoint::FootRatioOnSegment(point, a, b);
  // Feet held to an end return that end itself, because a + (b - a) * 1 can differ from b by
  // rounding.
  if (dRatio == 0) return a;
  return dRatio == 1 ? b : PointAt(dRatio, a, b);
}

// At latitude 60 a way of 2 east and 1 north counts as 1 by 1, about 1.41.
double LengthAtLatitude(const CGeoPoint& way, double dLat) {
  return Length({way.m_dX * std::cos(dLat * kRadiansPerDegree), way.m_dY});
}

template <class Point>
std::string DeltaText(const std::vector<Point>& vPoints) {
  std::string strText = std::to_string(vPoints.size());
  QAV_INT_POINT previous;
  for (const VK_DOUBLE_POINT& point : vPoints) {
    const QAV_INT_POINT current = CGeoPoint(point).ToQAV_INT_POINT();
    // Each point is rounded before the steps are taken, so rounding errors do not add up along the
    // line. The subtraction is done in 64 bits because two 32-bit values can lie further apart
    // than 32 bits hold.
    strText += ',' + std::to_string(int64_t{current.m_nLat} - previous.m_nLat);
    strText += ',' + std::to_string(int64_t{current.m_nLon} - previous.m_nLon);
    previous = current;
  }
  return strText;
}

}  // namespace

bool CGeoPoint::ApprEquals(const CGeoPoint& other, const double& dEpsilon) const {
  return ApprEquals(*this, other, dEpsilon);
}

bool CGeoPoint::ApprEquals(const VK_DOUBLE_POINT& a, const VK_DOUBLE_POINT& b,
                           const double& dEpsilon) {
  // The comparison is strict, so with an epsilon of 0 even identical points do not match.
  return std::fabs(a.m_dX - b.m_dX) < dEpsilon && std::fabs(a.m_dY - b.m_dY) < dEpsilon;
}

int32_t CGeoPoint::GetScaledRoundoffLon() const {
  return RoundToInt32(m_dX * QAV_INT_POINT::kUnitsPerDegree);
}

int32_t CGeoPoint::GetScaledRoundoffLat() const {
  return RoundToInt32(m_dY * QAV_INT_POINT::kUnitsPerDegree);
}

bool CGeoPoint::IsPtsInRect(const VK_DOUBLE_POINT* pPoints, int nCount,
                            const VK_DOUBLE_POINT& ptMin, const VK_DOUBLE_POINT& ptMax) {
  // A negative count is treated as 0, and without points the answer is true.
  return std::all_of(pPoints, pPoints + std::max(nCount, 0), [&](const VK_DOUBLE_POINT& point) {
    return ptMin.m_dX <= point.m_dX && point.m_dX < ptMax.m_dX && ptMin.m_dY <= point.m_dY &&
           point.m_dY < ptMax.m_dY;
  });
}

double CGeoPoint::EarthDist(const CGeoPoint& a, const CGeoPoint& b) {
  // The difference in longitude needs no wrapping, as only its cosine is used: 179 and -179 differ
  // by 358 degrees, which has the same cosine as 2.
  return GreatCircleDistance(a.m_dY, b.m_dY, a.m_dX - b.m_dX);
}

double CGeoPoint::EarthDist(const std::vector<CGeoPoint>& vLine) {
  double dMeters = 0;
  for (size_t i = 1; i < vLine.size(); ++i) dMeters += EarthDist(vLine[i - 1], vLine[i]);
  return dMeters;
}

double CGeoPoint::FootRatioOnSegment(const VK_DOUBLE_POINT& point, const VK_DOUBLE_POINT& a,
                                     const VK_DOUBLE_POINT& b) {
  return std::clamp(FootRatio(point, a, b), 0.0, 1.0);
}

double CGeoPoint::DistToLineInMeter(const VK_DOUBLE_POINT& point, const VK_DOUBLE_POINT& a,
                                    const VK_DOUBLE_POINT& b, VK_DOUBLE_POINT& ptFoot) {
  // The ratio is not clamped here, so the foot may lie beyond `a` or `b`.
  ptFoot = PointAt(FootRatio(point, a, b), a, b);
  return EarthDist(CGeoPoint(ptFoot), CGeoPoint(point));
}

double CGeoPoint::DistToSegmentInMeter(const VK_DOUBLE_POINT& point, const VK_DOUBLE_POINT& a,
                                       const VK_DOUBLE_POINT& b, VK_DOUBLE_POINT& ptFoot) {
  ptFoot = FootOnSegment(point, a, b);
  return EarthDist(CGeoPoint(point), CGeoPoint(ptFoot));
}

double CGeoPoint::DistToSegment(const VK_DOUBLE_POINT& point, const VK_DOUBLE_POINT& a,
                                const VK_DOUBLE_POINT& b, VK_DOUBLE_POINT& ptFoot) {
  ptFoot = FootOnSegment(point, a, b);
  return Length(Way(ptFoot, point));
}

double CGeoPoint::NearestOfPL(const VK_DOUBLE_POINT& point, const VK_DOUBLE_POINT* pLine,
                              long nCount, VK_DOUBLE_POINT& ptNearest, long& nSegment) {
  nSegment = 0;
  // `ptNearest` is not written in this case.
  if (nCount < 1) return std::numeric_limits<double>::infinity();
  // The first segment sets the starting best, so `ptNearest` is filled for any line with a point.
  // A single point is paired with itself, which makes a segment of no length whose foot is that
  // point.
  double dBest = DistToSegment(point, pLine[0], pLine[nCount == 1 ? 0 : 1], ptNearest);
  for (long i = 1; i < nCount - 1; ++i) {
    VK_DOUBLE_POINT ptFoot;
    const double dDistance = DistToSegment(point, pLine[i], pLine[i + 1], ptFoot);
    if (dDistance < dBest) {
      dBest = dDistance;
      ptNearest = ptFoot;
      nSegment = i;
    }
  }
  return dBest;
}

double CGeoPoint::Dist(const tagVK_INT_POINT& a, const tagVK_INT_POINT& b) {
  // Subtracting as doubles avoids integer overflow. Only the latitude for the cosine is turned
  // into degrees. As it is taken from `a`, swapping the points can change the result.
  return LengthAtLatitude(CGeoPoint(b.m_nLon, b.m_nLat) - CGeoPoint(a.m_nLon, a.m_nLat),
                          a.m_nLat / tagVK_INT_POINT::kUnitsPerDegree);
}

double CGeoPoint::DistanceBetweenPt(const CGeoPoint& other) const {
  return LengthAtLatitude(other - *this, m_dY);
}

void CGeoPoint::ToDM5String(const std::vector<CGeoPoint>& vPoints, std::string& strOut) {
  strOut = DeltaText(vPoints);
}

void CGeoPoint::ToDM5String(const std::vector<VK_DOUBLE_POINT>& vPoints, std::string& strOut) {
  strOut = DeltaText(vPoints);
}
