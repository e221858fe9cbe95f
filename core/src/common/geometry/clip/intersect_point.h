// A stop on the clockwise walk round a clipping window: one of its corners, or a place where a
// polygon's ring crosses its border.
#pragma once

#include <cstdint>

#include "common/geometry/bin_segment.h"

struct IntersectPoint {
  enum Kind { kEntering = 0, kLeaving = 1, kCorner = 3 };
  static constexpr int32_t kNone = -1;

  // Strict orders of the stops on one edge of the window. They go by where a ring really crosses,
  // not by the truncated point, which can put two close crossings in the wrong order.
  static bool LessX(const IntersectPoint& a, const IntersectPoint& b);
  static bool LessY(const IntersectPoint& a, const IntersectPoint& b);
  static bool GreaterX(const IntersectPoint& a, const IntersectPoint& b);
  static bool GreaterY(const IntersectPoint& a, const IntersectPoint& b);

  // Orders two crossings at the same place: whether a walk just inside the border meets the
  // segment of `a` before that of `b`.
  static bool IsClockWise(const IntersectPoint& a, const IntersectPoint& b);

  bool m_bVisited = false;
  int32_t m_nRing = 0;   // Among the rings that reach into the window; kNone for a corner.
  int32_t m_nIndex = 0;  // Among that ring's kept points; kNone for a corner.
  Kind m_eKind = kCorner;
  BinPoint m_point;
  BinSegment m_edge;  // The ring's whole segment; unset for a corner.
};
