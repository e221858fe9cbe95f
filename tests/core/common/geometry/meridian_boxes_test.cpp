/*
 * Checks how a span of longitudes becomes one or two boxes that stay within 180 degrees either
 * way, and how a longitude is moved by a full circle to lie near another. Spans are given as
 * 64-bit values because they may run past the meridian.
 */
#include "common/geometry/meridian_boxes.h"

#include <gmock/gmock.h>

#include <cmath>
#include <vector>

#include "common/geometry/coordinate_math.h"

namespace {

constexpr int64_t kDegree = 1'000'000;

// Copies the result into a vector so that it compares with a plain list. Boxes list west and south
// before east and north, unlike the arguments here.
std::vector<BinRectangle> Boxes(int32_t nSouth, int32_t nNorth, int64_t nWest, int64_t nEast) {
  const MeridianBoxes boxes = BoxesOfSpan(nSouth, nNorth, nWest, nEast);
  return {boxes.begin(), boxes.end()};
}

TEST(BoxesOfSpan, GoOnFromTheOtherEndPastTheMeridian) {
  constexpr int32_t kS = -17 * kDegree, kN = -16 * kDegree;
  constexpr int32_t kEast = 180 * kDegree, kWest = -kEast;
  // A span from 3 units before the meridian to 5 past it gives a box up to 180 degrees and one
  // from -180 to -180 plus 5 units. Swapped ends are put in order first, and a span of 360 degrees
  // or more becomes one full box. A span wholly past the meridian is not wrapped but shrinks to
  // zero width there.
  const struct {
    int64_t nWest, nEast;
    std::vector<BinRectangle> expected;
  } cases[] = {
      {-5, 7, {{-5, kS, 7, kN}}},
      {kWest, kEast, {{kWest, kS, kEast, kN}}},
      {kEast - 3, kEast + 5, {{kEast - 3, kS, kEast, kN}, {kWest, kS, kWest + 5, kN}}},
      {kWest - 5, kWest + 3, {{kWest, kS, kWest + 3, kN}, {kEast - 5, kS, kEast, kN}}},
      {kEast + 5, kEast - 3, {{kEast - 3, kS, kEast, kN}, {kWest, kS, kWest + 5, kN}}},
      {kEast, kEast + 5, {{kEast, kS, kEast, kN}, {kWest, kS, kWest + 5, kN}}},
      {-1, 360 * kDegree - 1, {{kWest, kS, kEast, kN}}},
      {INT32_MIN, INT32_MAX, {{kWest, kS, kEast, kN}}},
      // Off the earth, as a position beyond ±180 degrees gives.
      {kEast + 3, kEast + 5, {{kEast, kS, kEast, kN}}},
      {kWest - 5, kWest - 3, {{kWest, kS, kWest, kN}}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Boxes(kS, kN, c.nWest, c.nEast), c.expected) << c.nWest << ' ' << c.nEast;
  }
  EXPECT_EQ(Boxes(-91 * kDegree, 95 * kDegree, 0, 1),
            std::vector<BinRectangle>({{0, -90 * kDegree, 1, 90 * kDegree}}));
}

TEST(NearSideLongitude, LiesWithinHalfACircle) {
  // A difference of exactly 180 degrees is left alone, while 180 seen from -0.5 is 180.5 away and
  // becomes -180.
  const struct {
    double dLon, dFrom, dExpected;
  } cases[] = {{-179.9995, 179.9999, 180.0005},
               {179.99, -179.9, -180.01},
               {12.5, -150, 12.5},
               {180, 0, 180},
               {-180, 0, -180},
               {180, -0.5, -180}};
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(NearSideLongitude(c.dLon, c.dFrom), c.dExpected) << c.dLon << ' ' << c.dFrom;
    // The same in the units of a point.
    const auto units = [](double dDegrees) { return std::llround(dDegrees * 1e6); };
    EXPECT_EQ(NearSide<int64_t>(units(c.dLon), units(c.dFrom), BinPoint::kFullCircle),
              units(c.dExpected))
        << c.dLon << ' ' << c.dFrom;
  }
}

}  // namespace
