// Geometry in double-precision degrees, for measuring how far a position is from a street. x is
// the longitude and y the latitude. Distances are in degrees of the coordinate plane unless a
// function says metres.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/geometry/lat_lon.h"

struct VK_DOUBLE_POINT {
  double m_dX = 0;
  double m_dY = 0;
};

using QAV_DOUBLE_POINT = VK_DOUBLE_POINT;

class CGeoPoint : public VK_DOUBLE_POINT {
 public:
  constexpr CGeoPoint() = default;
  constexpr CGeoPoint(double dX, double dY) : VK_DOUBLE_POINT{dX, dY} {}
  constexpr explicit CGeoPoint(const VK_DOUBLE_POINT& point) : VK_DOUBLE_POINT(point) {}

  CGeoPoint operator+(const CGeoPoint& other) const {
    return {m_dX + other.m_dX, m_dY + other.m_dY};
  }
  CGeoPoint operator-(const CGeoPoint& other) const {
    return {m_dX - other.m_dX, m_dY - other.m_dY};
  }
  CGeoPoint operator*(const double& dFactor) const { return {m_dX * dFactor, m_dY * dFactor}; }

  // Whether both coordinates differ by less than `dEpsilon`.
  bool ApprEquals(const CGeoPoint& other, const double& dEpsilon) const;
  static bool ApprEquals(const VK_DOUBLE_POINT& a, const VK_DOUBLE_POINT& b,
                         const double& dEpsilon);

  QAV_DOUBLE_POINT ToQAV_DOUBLE_POINT() const { return {m_dX, m_dY}; }
  // These three round to hundred-thousandths of a degree.
  QAV_INT_POINT ToQAV_INT_POINT() const { return {GetScaledRoundoffLat(), GetScaledRoundoffLon()}; }
  int32_t GetScaledRoundoffLon() const;
  int32_t GetScaledRoundoffLat() const;

  // Points have no diagnostic output.
  void Print() const {}

  // Whether all the points are in the box, whose upper sides are open.
  static bool IsPtsInRect(const VK_DOUBLE_POINT* pPoints, int nCount, const VK_DOUBLE_POINT& ptMin,
                          const VK_DOUBLE_POINT& ptMax);

  // Great-circle metres.
  static double EarthDist(const CGeoPoint& a, const CGeoPoint& b);
  static double EarthDist(const std::vector<CGeoPoint>& vLine);

  // Where the foot of `point` on the segment from `a` to `b` lies, from 0 at `a` to 1 at `b`; 0
  // when the two coincide.
  static double FootRatioOnSegment(const VK_DOUBLE_POINT& point, const VK_DOUBLE_POINT& a,
                                   const VK_DOUBLE_POINT& b);
  // The distance from `point` to its foot on the line or the segment from `a` to `b`. The foot is
  // found in the coordinate plane, and is `a` when the two coincide.
  static double DistToLineInMeter(const VK_DOUBLE_POINT& point, const VK_DOUBLE_POINT& a,
                                  const VK_DOUBLE_POINT& b, VK_DOUBLE_POINT& ptFoot);
  static double DistToSegmentInMeter(const VK_DOUBLE_POINT& point, const VK_DOUBLE_POINT& a,
                                     const VK_DOUBLE_POINT& b, VK_DOUBLE_POINT& ptFoot);
  static double DistToSegment(const VK_DOUBLE_POINT& point, const VK_DOUBLE_POINT& a,
                              const VK_DOUBLE_POINT& b, VK_DOUBLE_POINT& ptFoot);

  // The distance to the nearest point of a polyline; of equally near segments the first wins. A
  // line of one point is that point, and an empty line is infinitely far away.
  static double NearestOfPL(const VK_DOUBLE_POINT& point, const VK_DOUBLE_POINT* pLine, long nCount,
                            VK_DOUBLE_POINT& ptNearest, long& nSegment);

  // Distances in the points' own unit, with longitude shortened as at the first point's latitude.
  static double Dist(const tagVK_INT_POINT& a, const tagVK_INT_POINT& b);
  double DistanceBetweenPt(const CGeoPoint& other) const;

  // The count, then each point's step in latitude and longitude from the one before, in
  // hundred-thousandths of a degree: "2,100000,200000,2,1".
  static void ToDM5String(const std::vector<CGeoPoint>& vPoints, std::string& strOut);
  static void ToDM5String(const std::vector<VK_DOUBLE_POINT>& vPoints, std::string& strOut);
};
