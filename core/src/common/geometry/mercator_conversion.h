// Converts between the earth and two Mercator planes. Any thread may call these. Results that do
// not fit 32 bits saturate.
#pragma once

#include <cstdint>

class MercatorConversion {
 public:
  // The standard plane: spherical Mercator in decimetres, against degrees.
  static int32_t EarthLonToMercatorStd(double dLon);
  static int32_t EarthLatToMercatorStd(double dLat);
  static double MercatorToEarthLonStd(int32_t nX);
  static double MercatorToEarthLatStd(int32_t nY);

  // The tile plane, against millionths of a degree: a square of 2^25 units a side whose origin is
  // the north-west corner of the world.
  static int32_t EarthLonToMercator(int32_t nLon);
  static int32_t EarthLatToMercator(int32_t nLat);
  static int32_t MercatorToEarthLon(int32_t nX);
  static int32_t MercatorToEarthLat(int32_t nY);

  // The west border of a column of tiles, counted from the 180th meridian: 0 to 360 degrees.
  static int32_t TileIdToEarthLon(uint32_t nTile, uint32_t nZoom);
  // The north border of a row of tiles.
  static int32_t TileIdToEarthLat(uint32_t nTile, uint32_t nZoom);

  // The row i from `nLow` to before `nHigh` where the value lies between table[i], inclusive, and
  // table[i + 1]; the nearest such row for a value beyond them.
  static uint32_t BinaryLookup(int32_t nValue, uint32_t nLow, uint32_t nHigh, const int32_t* pTable,
                               bool bAscending);
  static uint32_t BinaryAscendingLookup(int32_t nValue, uint32_t nLow, uint32_t nHigh,
                                        const int32_t* pTable);
  static uint32_t BinaryDescendingLookup(int32_t nValue, uint32_t nLow, uint32_t nHigh,
                                         const int32_t* pTable);

  // The y at `nX` on the line through two points: truncated toward `nY0`, or else the neighbour
  // that a truncating interpolation maps back closest to `nX`.
  static int32_t Interpolate(int32_t nX0, int32_t nY0, int32_t nX1, int32_t nY1, int32_t nX,
                             bool bTruncate);
};
