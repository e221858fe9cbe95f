// The least great-circle distance from a point to a box of latitudes and longitudes, the shorter
// way round the earth. It never exceeds `GreatCircleDistance` to a point of the box, which is what
// the searches that grow outward box by box rely on. A plain value, shared freely.
#pragma once

#include <cstdint>

class DistanceToBox {
 public:
  // From the point at `nLat` and `nLon`, in millionths of a degree. The longitude may be given in
  // any frame that the boxes share, shifted by whole circles or by a common base.
  DistanceToBox(int32_t nLat, int64_t nLon);

  // In metres, to the box from latitude `nSouth` to `nNorth` (each held to the poles) and from
  // longitude `nWest` eastward for `nWidth`; a width of a full circle or more holds every
  // longitude.
  double To(int32_t nSouth, int32_t nNorth, int64_t nWest, int64_t nWidth) const;

 private:
  // How far the point lies outside the box's longitudes, the shorter way: 0 to half a circle.
  int64_t LongitudeGap(int64_t nWest, int64_t nWidth) const;

  int64_t m_nLon;
  double m_dLat;  // in radians, like the two below
  double m_dSinLat;
  double m_dCosLat;
};
