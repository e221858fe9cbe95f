// The search for the nearest point of a line, on integer points. Distances are in degrees of the
// coordinate plane.
#pragma once

#include <cstdint>

#include "common/geometry/bin_point.h"

class CommonMethod {
 public:
  // Whether the values differ by less than 1e-7.
  static bool DoubleEqual(double dA, double dB);

  static double PointDistance(const BinPoint& a, const BinPoint& b);
  // Whether `point` is in the closed box that `a` and `b` span.
  static bool IsBetweenPoints(const BinPoint& a, const BinPoint& b, const BinPoint& point);
  // The foot of the perpendicular from `point` on the line through `a` and `b`, truncated.
  static BinPoint CalcIntersect(const BinPoint& a, const BinPoint& b, const BinPoint& point);

  // Finds the point of the line nearest to `point` and returns how far it is from the start of its
  // segment. `dFraction` is its place along the whole line, from 0 to 1. Without a segment nothing
  // is found, and `dMinDistance` is 99999.
  static double CalcDistance(const BinPoint& point, const BinPoint* pLine, int nCount,
                             double& dMinDistance, BinPoint& ptNearest, double& dFraction,
                             uint32_t& nSegment);
};
