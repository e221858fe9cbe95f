// Lets a failed expectation show coordinates rather than bytes.
#pragma once

#include <ostream>

#include "common/geometry/bin_rectangle.h"

inline std::ostream& operator<<(std::ostream& out, const BinPoint& point) {
  return out << '(' << point.m_nX << ", " << point.m_nY << ')';
}

inline std::ostream& operator<<(std::ostream& out, const BinSegment& segment) {
  return out << segment.m_ptStart << " to " << segment.m_ptEnd;
}

inline std::ostream& operator<<(std::ostream& out, const BinRectangle& box) {
  return out << box.m_ptMin << '-' << box.m_ptMax;
}
