// Converts between map coordinates and the points of a key space, and lays the key space out.

#pragma once

#include <cstdint>

#include "common/geometry/bin_point.h"
#include "keylib/geo_point.h"
#include "keylib/key_types.h"

namespace KeyLib {

// The part of the globe that a key space covers, in millionths of a degree.
struct GeoConversionParameters {
  double m_dCosine = 1.0;  // of the reference latitude
  int32_t m_nSouth = 0;
  int32_t m_nWest = 0;
  int32_t m_nNorth = 0;
  int32_t m_nEast = 0;

  bool CrossesDateLine() const { return m_nEast < m_nWest; }
};

inline void LatLon2KeyPoint(KeyPoint& point, int32_t nLat, int32_t nLon,
                            const GeoConversionParameters& params) {
  const bool bBeyondDateLine = params.CrossesDateLine() && nLon < params.m_nWest;
  point.x = ClampCoordinate(int64_t{nLon} - params.m_nWest +
                            (bBeyondDateLine ? BinPoint::kFullCircle : 0));
  point.y = ClampCoordinate(nLat);
}

// The way back for x. The key space is a square and may reach beyond 180 degrees east; the result
// does so too unless the coverage itself crosses that meridian.
inline int32_t KeyPointLongitude(int32_t nX, const GeoConversionParameters& params) {
  int64_t nLon =
      int64_t{nX} + params.m_nWest - (params.CrossesDateLine() ? BinPoint::kFullCircle : 0);
  if (nLon < -kMaxLon) nLon += BinPoint::kFullCircle;
  return ClampCoordinate(nLon);
}

// Makes `box` the key box of the parameters: it starts at x = 0 and is square on the ground.
void AdjustBoundingBox(KeyBox& box, const GeoConversionParameters& params);

// North America: from 168 degrees east across the 180th meridian to 52 degrees west.
void setNAconversionParams(GeoConversionParameters& params);

}  // namespace KeyLib
