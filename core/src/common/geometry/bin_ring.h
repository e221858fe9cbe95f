// One ring of a polygon. It closes by itself: the first point is not repeated at the end. It is a
// view: the points belong to whoever handed it out.
#pragma once

#include <cstdint>

#include "common/geometry/bin_point.h"

struct BinRing {
  // The answers of IsClockwise.
  static constexpr int kClockwise = 1;
  static constexpr int kCounterClockwise = 0;
  static constexpr int kNoArea = -1;

  const BinPoint* begin() const { return m_pPoints; }
  const BinPoint* end() const { return m_pPoints + m_nCount; }

  // Whether the point lies strictly inside: the ring's own line is not contained.
  bool Contains(double dX, double dY) const;
  bool Contains(const BinPoint& point) const { return Contains(point.m_nX, point.m_nY); }

  int IsClockwise() const;

  const BinPoint* m_pPoints = nullptr;
  uint32_t m_nCount = 0;
  bool m_bOuter = true;  // False for a hole.
};
