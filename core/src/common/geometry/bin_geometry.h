// The shape of one query hit. The polylines and rings belong to the result set that filled it in
// and last until its next step.
#pragma once

#include <cstdint>

#include "common/geometry/bin_point.h"
#include "common/geometry/bin_polyline.h"
#include "common/geometry/bin_ring.h"
#include "common/geometry/geometry_type.h"

struct BinGeometry {
  VESK_GEOMETRY_TYPE m_eType = kGeometryUnknown;
  int32_t m_nCount = 0;  // The number of polylines or rings; 1 for a point.

  // The type says which of these holds the shape.
  BinPoint m_point;
  const BinPolyline* m_pPolylines = nullptr;
  const BinRing* m_pRings = nullptr;
};
