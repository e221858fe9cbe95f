// A line through consecutive points. It is a view: the points belong to whoever handed it out.
#pragma once

#include <cstdint>

#include "common/geometry/bin_point.h"

struct BinPolyline {
  const BinPoint* begin() const { return m_pPoints; }
  const BinPoint* end() const { return m_pPoints + m_nCount; }

  uint32_t m_nCount = 0;
  const BinPoint* m_pPoints = nullptr;
};
