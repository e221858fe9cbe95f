// A directed straight line between two integer points, its ends included. A small value.
#pragma once

#include "common/geometry/bin_point.h"

struct BinSegment {
  constexpr BinSegment() = default;
  constexpr BinSegment(BinPoint ptStart, BinPoint ptEnd) : m_ptStart(ptStart), m_ptEnd(ptEnd) {}

  constexpr bool IsDegenerate() const { return m_ptStart == m_ptEnd; }
  constexpr BinVector Direction() const { return m_ptEnd - m_ptStart; }

  // Exactly +1 for a point left of the directed line, -1 for one right of it, 0 for one on it.
  int IsLeft(const BinPoint& point) const;
  bool Contains(const BinPoint& point) const;

  // Whether the segments share a point, and one such point. Touching and overlapping count, but a
  // degenerate segment crosses nothing.
  bool IsCross(const BinSegment& other) const;
  bool IsCross(const BinSegment& other, BinPoint& ptShared) const;

  // The squared length in coordinate units.
  double Distance2() const { return Direction().SquaredLength(); }
  // The great-circle length in metres.
  double EarthDist() const;
  // The metres from `point` to the point of the segment that is nearest on the ground about it.
  double DistToSegment(const BinPoint& point, BinPoint& ptNearest) const;
  // Despite its name, the sine of the angle at the start between the segment and `point`.
  double CosinAngle(const BinPoint& point) const;

  // How far along the segment's longer axis `point` lies; both ends give 0. True for [0, 1).
  bool GetRatio(const BinPoint& point, double& dRatio) const;
  // The point that far along the segment. False unless `dRatio` is in [0, 1).
  bool GetTrimPoint(double dRatio, BinPoint& point) const;

  friend constexpr bool operator==(const BinSegment& a, const BinSegment& b) {
    return a.m_ptStart == b.m_ptStart && a.m_ptEnd == b.m_ptEnd;
  }
  friend constexpr bool operator!=(const BinSegment& a, const BinSegment& b) { return !(a == b); }

  BinPoint m_ptStart;
  BinPoint m_ptEnd;
};
