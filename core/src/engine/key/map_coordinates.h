// Carries points and boxes between the engine's geometry types and KeyLib's.

#pragma once

#include "common/geometry/bin_point.h"
#include "common/geometry/bin_rectangle.h"
#include "keylib/geo_box.h"
#include "keylib/geo_conversion.h"

// The corners are taken as they are.
inline KeyLib::Box<KeyLib::PointLL> BoxOf(const BinRectangle& rectangle) {
  return {{rectangle.m_ptMin.m_nY, rectangle.m_ptMin.m_nX},
          {rectangle.m_ptMax.m_nY, rectangle.m_ptMax.m_nX}};
}

// From the west edge eastward to the east edge: less than a full circle when the box wraps around
// the 180th meridian.
inline int64_t WidthOf(const KeyLib::BoxA& box) {
  const int64_t nWidth = int64_t{box.Ne().Lon()} - box.Sw().Lon();
  return nWidth >= 0 ? nWidth : EastwardLongitude(box.Sw().Lon(), box.Ne().Lon());
}

// Clamped to the globe.
inline BinPoint MapPointOf(KeyLib::KeyPoint keyPoint,
                           const KeyLib::GeoConversionParameters& conversion) {
  BinPoint point;
  point.FromLatLon(keyPoint.y, KeyLib::KeyPointLongitude(keyPoint.x, conversion));
  return point;
}
