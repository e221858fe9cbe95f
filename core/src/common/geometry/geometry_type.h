// The kind of shape that the features of a set have, as callers are told it.
#pragma once

#include <cstdint>

enum VESK_GEOMETRY_TYPE : int32_t {
  kGeometryUnknown = -1,
  kGeometryPoint = 0,
  kGeometryPolyline = 1,
  kGeometryPolygon = 2,
  kGeometryBoundingBox = 3,
  kGeometryTile = 4,
  kGeometryNone = 5,  // Features without a place. Map files store this as 254.
};
