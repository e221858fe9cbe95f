/*
 * Checks the conversion between millionths of a degree and a square Mercator plane 2^25 = 33554432
 * units wide, whose y grows southwards from the top. Latitudes are compared with known pairs and
 * with the exact formula, longitudes and tile borders with simple fractions of the circle.
 */
#include "common/geometry/mercator_conversion.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Mercator = MercatorConversion;

TEST(MercatorConversion, MapsKnownLatitudesToTheTilePlaneAndBack) {
  const struct {
    int32_t nLat, nY;
  } cases[] = {{-85051120, 33554423}, {-85040730, 33543208}, {-82144090, 31081565},
               {-1328920, 16901091},  {0, 16777216},         {1328920, 16653341},
               {85040730, 11224},     {85051120, 9}};
  for (const auto& c : cases) {
    EXPECT_EQ(Mercator::EarthLatToMercator(c.nLat), c.nY);
    EXPECT_EQ(Mercator::MercatorToEarthLat(c.nY), c.nLat);
  }
  EXPECT_EQ(Mercator::EarthLatToMercator(INT32_MAX), 9);
  EXPECT_EQ(Mercator::EarthLatToMercator(INT32_MIN), 33554423);
  // Latitude stops at 85.05112 degrees, which maps to y = 9, so the rows above that give the same
  // latitude.
  EXPECT_EQ(Mercator::MercatorToEarthLat(0), 85051120);
  EXPECT_EQ(Mercator::MercatorToEarthLat(33554432), -85051120);
}

TEST(MercatorConversion, InterpolatesCloseToTheTrueCurve) {
  for (int32_t nLat = -85050000; nLat <= 85050000; nLat += 3170) {
    const double dTrueY = 16777216 * (1 - std::asinh(std::tan(nLat * M_PI / 180e6)) / M_PI);
    const int32_t nY = Mercator::EarthLatToMercator(nLat);
    // The conversion may stray 6 units from the exact curve, but the way back must undo it within
    // 10 millionths of a degree, less than the width of one unit.
    ASSERT_NEAR(nY, dTrueY, 6) << nLat;
    ASSERT_NEAR(Mercator::MercatorToEarthLat(nY), nLat, 10);
  }
}

TEST(MercatorConversion, MapsLongitudesAndTileBorders) {
  for (const int32_t nQuarter : {0, 1, 2, 3, 4}) {
    EXPECT_EQ(Mercator::EarthLonToMercator((nQuarter - 2) * 90000000), nQuarter << 23);
    EXPECT_EQ(Mercator::MercatorToEarthLon(nQuarter << 23), (nQuarter - 2) * 90000000);
    // Tile longitudes count from 0 at the western edge, not from -180 degrees.
    EXPECT_EQ(Mercator::TileIdToEarthLon(nQuarter, 2), nQuarter * 90000000);
  }
  // The exact border, 360000000 / 1024 = 351562.5, comes out as a multiple of ten.
  EXPECT_EQ(Mercator::TileIdToEarthLon(1, 10), 351570);
  EXPECT_NEAR(Mercator::TileIdToEarthLat(1, 2), 66513260, 30);
  EXPECT_EQ(Mercator::TileIdToEarthLat(UINT32_MAX, 0), -85051120);
  EXPECT_EQ(Mercator::TileIdToEarthLon(UINT32_MAX, UINT32_MAX), 0);
  EXPECT_EQ(Mercator::EarthLatToMercatorStd(90), Mercator::EarthLatToMercatorStd(85.05112));
}

TEST(MercatorConversion, InterpolatesByTruncationOrByBestRoundTrip) {
  EXPECT_EQ(Mercator::Interpolate(0, 100, 10, 103, 6, true), 101);
  // The exact value is 101.8. Going back, 102 gives 6.67 and 101 gives 3.33, so 102 lies nearer to
  // the 6 asked for.
  EXPECT_EQ(Mercator::Interpolate(0, 100, 10, 103, 6, false), 102);
  EXPECT_EQ(Mercator::Interpolate(0, 100, 10, 97, 6, false), 98);
  EXPECT_EQ(Mercator::Interpolate(4, 100, 4, 103, 6, false), 100);
  EXPECT_EQ(Mercator::Interpolate(0, 100, 10, 100, 6, false), 100);
  EXPECT_EQ(Mercator::Interpolate(INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX, 77, false), 77);
}

}  // namespace
