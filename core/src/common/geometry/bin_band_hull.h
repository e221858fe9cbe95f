// A corridor around a line, used as a query shape. It owns its points.
#pragma once

#include <cstdint>
#include <vector>

#include "common/geometry/bin_point.h"
#include "common/geometry/meridian_boxes.h"

struct BinBandHull {
  uint32_t GetNumPoints() const { return static_cast<uint32_t>(m_vPoints.size()); }
  // The box of the centre line, widened by the half width as far as the earth reaches. A band
  // without points gives the unset box.
  void GetBoundingBox(BinRectangle& box) const;
  // The same box, but where it runs past the 180th meridian it goes on from the other end of the
  // longitudes, in a second box. None for a band without points.
  MeridianBoxes GetReach() const;

  double m_dHalfWidth = 0;  // Metres to each side of the centre line.
  std::vector<BinPoint> m_vPoints;
};
