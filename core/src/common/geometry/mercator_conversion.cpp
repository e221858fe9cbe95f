/*
 * Converts positions between the earth and two planes in separate ways. The standard plane is
 * worked out directly in floating point with logarithm and exponential. The tile plane is linear
 * in longitude, while latitude goes through two parallel tables, built once on first use: a lookup
 * finds row i and Interpolate works in integers between rows i and i + 1, so the search ends
 * before the last row. Tile borders first become plane coordinates and are then brought back to
 * degrees.
 */
#include "common/geometry/mercator_conversion.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <functional>

#include "common/geometry/bin_point.h"
#include "common/geometry/lat_lon.h"

namespace {

constexpr double kQuarterPi = kPi / 4;
constexpr double kDecimetersPerMeter = 10;
constexpr double kEarthRadiusDecimeters = kEarthRadiusMeters * kDecimetersPerMeter;
constexpr double kLatitudeLimit = 85.05112;  // Where the Mercator world is square.

constexpr uint32_t kTilePlaneBits = 25;
constexpr int64_t kTilePlaneSide = int64_t{1} << kTilePlaneBits;
constexpr int64_t kTilePlaneMiddle = kTilePlaneSide / 2;
// The tables, like tile borders, are in hundred-thousandths of a degree.
constexpr int32_t kCoarseUnit = BaseIntLatLon::kBinUnitsPerUnit;

// The latitudes of the tables lie on a grid, more of whose points are skipped the straighter the
// curve is. From the south limit northward, each run gives so many rows so many points apart.
// Spatial keys in stored maps were made with exactly these rows.
constexpr int32_t kGridPointsPerHemisphere = 8192;
// 8192 of these steps make 8505112, the latitude limit in the unit of the tables.
constexpr double kGridStep = 1038.2216796875;
// The steps of all runs add up to 16384, so the last row lands on grid point 8192, the north
// limit. An edited run has to keep that sum as well as the row count.
constexpr struct RowRun {
  uint32_t m_nRows;
  int32_t m_nStep;
} kRowRuns[] = {{280, 1}, {8, 2},   {6, 1},  {3, 2},   {4, 1},    {364, 2}, {5, 4},    {2, 2},
                {6, 4},   {6, 2},   {1, 4},  {2, 2},   {2, 4},    {4, 2},   {329, 4},  {2, 8},
                {8, 4},   {1, 8},   {4, 4},  {304, 8}, {3, 16},   {2, 8},   {131, 16}, {26, 32},
                {2, 64},  {2, 128}, {4, 64}, {27, 32}, {147, 16}, {6, 8},   {3, 16},   {272, 8},
                {2, 4},   {3, 8},   {2, 4},  {3, 8},   {4, 4},    {3, 8},   {4, 4},    {1, 8},
                {311, 4}, {6, 2},   {4, 4},  {4, 2},   {2, 4},    {338, 2}, {6, 1},    {4, 2},
                {10, 1},  {2, 2},   {200, 1}};

constexpr uint32_t CountRows() {
  // The row at the south limit belongs to no run, so the count starts at one.
  uint32_t nRows = 1;
  for (const RowRun& run : kRowRuns) nRows += run.m_nRows;
  return nRows;
}

constexpr uint32_t kRowCount = CountRows();
constexpr uint32_t kLastRow = kRowCount - 1;
static_assert(kRowCount == 2876);

// The northing of a latitude on a sphere of radius 1.
double UnitNorthing(double dLat) {
  // Zero at the equator and about ±π at the latitude limit. It grows without bound toward the
  // poles, so callers keep the latitude within the limit.
  return std::log(std::tan(kQuarterPi + dLat * 0.5 * kRadiansPerDegree));
}

// Ascending latitudes and, row for row, their descending y in the tile plane.
struct LatitudeTables {
  LatitudeTables() {
    uint32_t nRow = 0;
    int32_t nGridPoint = -kGridPointsPerHemisphere;
    SetRow(nRow, nGridPoint);
    for (const RowRun& run : kRowRuns) {
      for (uint32_t i = 0; i < run.m_nRows; ++i) {
        nGridPoint += run.m_nStep;
        SetRow(++nRow, nGridPoint);
      }
    }
  }

  void SetRow(uint32_t nRow, int32_t nGridPoint) {
    const int32_t nLat = TruncateToInt32(nGridPoint * kGridStep);
    const double dNorthing = UnitNorthing(nLat / BaseIntLatLon::kUnitsPerDegree);
    m_lonlatLookupTable[nRow] = nLat;
    // y grows southward: a northing of π gives 0, the equator 16777216 and -π 33554432, the full
    // side.
    m_mercatorLookupTable[nRow] = RoundToInt32(kTilePlaneMiddle * (1 - dNorthing / kPi));
  }

  // Callers unpack the two arrays by position, so their order here decides which becomes
  // `latitudes` and which `ys`.
  std::array<int32_t, kRowCount> m_lonlatLookupTable;
  std::array<int32_t, kRowCount> m_mercatorLookupTable;
};

const LatitudeTables& Tables() {
  // Initialised once even when threads race to the first call; after that the tables are only
  // read, so no lock is needed.
  static const LatitudeTables tables;
  return tables;
}

// a * b / c toward zero, for operands of up to 32 bits and a sign. The result is capped at that
// size too, which is more than any coordinate can take.
int64_t MultiplyDivide(int64_t nA, int64_t nB, int64_t nC) {
  // Unsigned, because the product of two 32-bit magnitudes can pass the range of int64_t but not
  // that of uint64_t. The divisor must not be zero.
  const auto Magnitude = [](int64_t nValue) { return static_cast<uint64_t>(std::abs(nValue)); };
  const auto nQuotient = static_cast<int64_t>(
      std::min<uint64_t>(Magnitude(nA) * Magnitude(nB) / Magnitude(nC), UINT32_MAX));
  return ((nA < 0) != (nB < 0)) != (nC < 0) ? -nQuotient : nQuotient;
}

// Where a tile begins on either axis of the tile plane.
int32_t TileOrigin(uint32_t nTile, uint32_t nZoom) {
  constexpr uint32_t kTileIdBits = 32;
  const int64_t nAtZoomZero = int64_t{nTile} << kTilePlaneBits;
  // Tile 3 at zoom 2 begins at 3 * 2^25 / 4 = 25165824. The cap of 57 keeps the shift below 64
  // bits, where it would be undefined, and already brings any tile number to 0.
  return SaturateToInt32(nAtZoomZero >> std::min(nZoom, kTilePlaneBits + kTileIdBits));
}

template <class Order>
uint32_t FindRow(int32_t nValue, uint32_t nLow, uint32_t nHigh, const int32_t* pTable,
                 Order order) {
  if (nHigh <= nLow) return nLow;
  // Leaving out rows nLow and nHigh confines the result to nLow through nHigh - 1. In {10, 20, 30}
  // with bounds 0 and 2, the value 5 gives row 0, while 20 and 99 give row 1.
  const int32_t* pAfter = std::upper_bound(pTable + nLow + 1, pTable + nHigh, nValue, order);
  return static_cast<uint32_t>(pAfter - pTable) - 1;
}

}  // namespace

int32_t MercatorConversion::EarthLonToMercatorStd(double dLon) {
  return RoundToInt32(dLon * kEarthRadiusMeters * kRadiansPerDegree * kDecimetersPerMeter);
}

int32_t MercatorConversion::EarthLatToMercatorStd(double dLat) {
  const double dNorthing = UnitNorthing(std::clamp(dLat, -kLatitudeLimit, kLatitudeLimit));
  return RoundToInt32(dNorthing * kEarthRadiusMeters * kDecimetersPerMeter);
}

double MercatorConversion::MercatorToEarthLonStd(int32_t nX) {
  return nX / kEarthRadiusDecimeters * kDegreesPerRadian;
}

double MercatorConversion::MercatorToEarthLatStd(int32_t nY) {
  return (std::atan(std::exp(nY / kEarthRadiusDecimeters)) - kQuarterPi) * 2 * kDegreesPerRadian;
}

int32_t MercatorConversion::EarthLonToMercator(int32_t nLon) {
  return static_cast<int32_t>(nLon * kTilePlaneSide / BinPoint::kFullCircle + kTilePlaneMiddle);
}

int32_t MercatorConversion::MercatorToEarthLon(int32_t nX) {
  return SaturateToInt32((nX - kTilePlaneMiddle) * BinPoint::kFullCircle / kTilePlaneSide);
}

int32_t MercatorConversion::EarthLatToMercator(int32_t nLat) {
  const auto& [latitudes, ys] = Tables();
  const int32_t nCoarseLat = nLat / kCoarseUnit;
  if (nCoarseLat <= latitudes.front()) return ys.front();
  if (nCoarseLat >= latitudes.back()) return ys.back();
  const uint32_t i = BinaryLookup(nCoarseLat, 0, kLastRow, latitudes.data(), /*bAscending=*/true);
  return Interpolate(latitudes[i], ys[i], latitudes[i + 1], ys[i + 1], nCoarseLat,
                     /*bTruncate=*/true);
}

int32_t MercatorConversion::MercatorToEarthLat(int32_t nY) {
  const auto& [latitudes, ys] = Tables();
  if (nY >= ys.front()) return kCoarseUnit * latitudes.front();
  if (nY <= ys.back()) return kCoarseUnit * latitudes.back();
  const uint32_t i = BinaryLookup(nY, 0, kLastRow, ys.data(), /*bAscending=*/false);
  // Without truncation, unlike EarthLatToMercator, so that the latitude chosen leads back closest
  // to nY.
  return kCoarseUnit *
         Interpolate(ys[i], latitudes[i], ys[i + 1], latitudes[i + 1], nY, /*bTruncate=*/false);
}

int32_t MercatorConversion::TileIdToEarthLon(uint32_t nTile, uint32_t nZoom) {
  const int64_t nCoarseLon = (TileOrigin(nTile, nZoom) - kTilePlaneMiddle) *
                             (BinPoint::kFullCircle / kCoarseUnit) / kTilePlaneSide;
  // Tile 3 at zoom 2 begins 90 degrees east of the prime meridian; the half circle added makes
  // that 270 degrees.
  return SaturateToInt32(nCoarseLon * kCoarseUnit + BinPoint::kMaxX);
}

int32_t MercatorConversion::TileIdToEarthLat(uint32_t nTile, uint32_t nZoom) {
  return MercatorToEarthLat(TileOrigin(nTile, nZoom));
}

uint32_t MercatorConversion::BinaryLookup(int32_t nValue, uint32_t nLow, uint32_t nHigh,
                                          const int32_t* pTable, bool bAscending) {
  return bAscending ? BinaryAscendingLookup(nValue, nLow, nHigh, pTable)
                    : BinaryDescendingLookup(nValue, nLow, nHigh, pTable);
}

uint32_t MercatorConversion::BinaryAscendingLookup(int32_t nValue, uint32_t nLow, uint32_t nHigh,
                                                   const int32_t* pTable) {
  return FindRow(nValue, nLow, nHigh, pTable, std::less<>());
}

uint32_t MercatorConversion::BinaryDescendingLookup(int32_t nValue, uint32_t nLow, uint32_t nHigh,
                                                    const int32_t* pTable) {
  return FindRow(nValue, nLow, nHigh, pTable, std::greater<>());
}

int32_t MercatorConversion::Interpolate(int32_t nX0, int32_t nY0, int32_t nX1, int32_t nY1,
                                        int32_t nX, bool bTruncate) {
  const int64_t nWidth = int64_t{nX1} - nX0;
  const int64_t nHeight = int64_t{nY1} - nY0;
  // Both are divisors below, the height in the round trip, so neither may be zero there.
  if (nWidth == 0 || nHeight == 0) return nY0;

  const int64_t nRun = int64_t{nX} - nX0;
  const int64_t nRise = MultiplyDivide(nRun, nHeight, nWidth);
  if (bTruncate) return SaturateToInt32(nY0 + nRise);

  const auto RoundTripError = [&](int64_t nTriedRise) {
    return std::abs(MultiplyDivide(nTriedRise, nWidth, nHeight) - nRun);
  };
  // From (0, 0) to (10, 3) at x = 5 the truncated rise is 1 and the next is 2. Mapped back they
  // give 3 and 6, so 2 is closer and wins; a tie keeps the truncated rise.
  const int64_t nFurther = nRise < 0 ? nRise - 1 : nRise + 1;
  return SaturateToInt32(nY0 +
                         (RoundTripError(nFurther) < RoundTripError(nRise) ? nFurther : nRise));
}
