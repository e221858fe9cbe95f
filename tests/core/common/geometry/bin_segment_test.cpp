/*
 * Checks how BinPoint turns latitude and longitude into whole coordinates and how BinSegment
 * measures, splits and intersects lines between such points. A point holds x (longitude) before y
 * (latitude) in millionths of a degree, while FromLatLon takes latitude first, so the tests use
 * both orders. Expected values sit at rounding ties, zero lengths and the ends of the int32_t
 * range. One test instead compares DistToSegment with a brute-force walk along the segment.
 */
#include "common/geometry/bin_segment.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "support/common/geometry_printers.h"

namespace {

constexpr int32_t kLowest = INT32_MIN;
constexpr int32_t kHighest = INT32_MAX;

template <class Coordinate>
BinPoint At(const Coordinate& lat, const Coordinate& lon) {
  BinPoint point;
  point.FromLatLon(lat, lon);
  return point;
}

TEST(BinPoint, TakesLatitudeFirstRoundsAndClampsToTheEarth) {
  // Integers are taken as millionths of a degree already, while doubles and strings are degrees
  // and get scaled: 0.0000005 becomes 0.5 units and rounds to 1.
  EXPECT_EQ(At(10, 20), BinPoint(20, 10));
  EXPECT_EQ(At(kLowest, kHighest), BinPoint(180000000, -90000000));
  EXPECT_EQ(At(91.0, -181.0), BinPoint(-180000000, 90000000));
  EXPECT_EQ(At(0.0000005, -0.0000016), BinPoint(-2, 1));
  // NaN becomes 0 but infinity is clamped like any value too large. Both macros are floats, so the
  // explicit double picks the overload under test.
  EXPECT_EQ(At<double>(NAN, INFINITY), BinPoint(180000000, 0));
  // Text is read up to the first character that is not part of a number, and text without a number
  // gives 0.
  EXPECT_EQ(At<std::string>("37.5N", "west"), BinPoint(0, 37500000));
  EXPECT_EQ(At<std::string>("nan", "1e400"), BinPoint(180000000, 0));
}

TEST(BinPoint, ProjectsToMercatorDecimetresAndBack) {
  BinPoint point(90000000, 45000000);
  point.Project();
  EXPECT_EQ(point, BinPoint(100187542, 56215215));
  point.Unproject();
  EXPECT_EQ(point, BinPoint(90000000, 45000000));

  // Latitude comes back as 85.05112 degrees, not 90, because Mercator's y grows without limit
  // towards the poles.
  BinPoint wild(kHighest, kLowest);
  wild.Project();
  wild.Unproject();
  EXPECT_EQ(wild, BinPoint(180000000, -85051120));
}

TEST(BinSegment, TellsSidesExactlyForAnyCoordinates) {
  // The sixth case needs exact arithmetic. With N = 2^32 - 1 its cross product is N * (N - 2) - (N
  // - 1)^2 = -1, the difference of two products near 2^64, which overflow int64_t and which a
  // double would round to the same value.
  const struct {
    BinSegment segment;
    BinPoint point;
    int nSide;
  } cases[] = {{{{0, 0}, {10, 0}}, {5, 1}, 1},
               {{{0, 0}, {10, 0}}, {5, -1}, -1},
               {{{0, 0}, {10, 0}}, {20, 0}, 0},
               {{{kLowest, kLowest}, {kHighest, kHighest}}, {kHighest - 1, kHighest - 1}, 0},
               {{{kLowest, kLowest}, {kHighest, kHighest}}, {kLowest, kHighest}, 1},
               {{{kLowest, kLowest}, {kHighest, kHighest - 1}}, {kHighest - 1, kHighest - 2}, -1},
               {{{kLowest, 0}, {kHighest, kLowest}}, {kHighest, kHighest}, 1},
               {{{kHighest, kLowest}, {kLowest, kHighest}}, {kLowest + 1, kHighest}, -1}};
  for (const auto& c : cases) EXPECT_EQ(c.segment.IsLeft(c.point), c.nSide) << c.segment << c.point;
}

TEST(BinSegment, ContainsItsEndsAndNothingBeyond) {
  const BinSegment vertical({5, 0}, {5, 10});
  EXPECT_TRUE(vertical.Contains({5, 10}));
  EXPECT_FALSE(vertical.Contains({5, 11}));
  EXPECT_FALSE(BinSegment({0, 0}, {4, 4}).Contains({2, 3}));
  // A segment of no length gives a zero cross product with every point, so a test of collinearity
  // alone would accept (7, 1).
  EXPECT_FALSE(BinSegment({1, 1}, {1, 1}).Contains({7, 1}));
}

TEST(BinSegment, CrossesWhereBothShareAPoint) {
  // A crossing at (1.5, 1.5) rounds to (2, 2). Where collinear segments overlap, the answer is the
  // first shared point seen from the start of a, and a segment of no length crosses nothing even
  // when it lies on the other.
  const struct {
    BinSegment a, b;
    std::optional<BinPoint> shared;
  } cases[] = {{{{0, 0}, {10, 10}}, {{0, 10}, {10, 0}}, BinPoint(5, 5)},
               {{{0, 0}, {3, 3}}, {{0, 3}, {3, 0}}, BinPoint(2, 2)},
               {{{0, 0}, {10, 10}}, {{10, 10}, {20, 0}}, BinPoint(10, 10)},
               {{{5, 5}, {5, 0}}, {{0, 0}, {10, 0}}, BinPoint(5, 0)},
               {{{0, 0}, {10, 0}}, {{5, 0}, {15, 0}}, BinPoint(5, 0)},
               {{{2, 0}, {4, 0}}, {{0, 0}, {10, 0}}, BinPoint(2, 0)},
               {{{0, 0}, {10, 0}}, {{11, 0}, {20, 0}}, std::nullopt},
               {{{0, 0}, {10, 10}}, {{6, 4}, {10, 0}}, std::nullopt},
               {{{0, 0}, {10, 0}}, {{5, 0}, {5, 0}}, std::nullopt}};
  for (const auto& c : cases) {
    BinPoint ptShared;
    // Asking in the opposite order must give the same answer.
    EXPECT_EQ(c.b.IsCross(c.a), c.shared.has_value()) << c.a << c.b;
    EXPECT_EQ(c.a.IsCross(c.b, ptShared), c.shared.has_value()) << c.a << c.b;
    EXPECT_EQ(ptShared, c.shared.value_or(BinPoint()));
  }
}

TEST(BinSegment, MeasuresLengthsAndAngles) {
  EXPECT_NEAR(BinSegment({0, 0}, {0, 1000000}).EarthDist(), 111319.49, 0.01);
  // The segment spans one degree across the 180th meridian, not 359. At 60 degrees that is half an
  // equatorial degree, less about half a metre because the great circle cuts the corner.
  EXPECT_NEAR(BinSegment({179500000, 60000000}, {-179500000, 60000000}).EarthDist(), 55659.2, 0.1);
  EXPECT_EQ(BinSegment({1, 1}, {4, 5}).Distance2(), 25);
  // The value is the cross product over the lengths, -30 / (10 * 5), so its sign tells the side.
  // The dot product would give 0.8.
  EXPECT_DOUBLE_EQ(BinSegment({0, 0}, {10, 0}).CosinAngle({4, -3}), -0.6);
  EXPECT_EQ(BinSegment({0, 0}, {10, 0}).CosinAngle({0, 0}), 0);
}

TEST(BinSegment, FindsItsNearestPoint) {
  // The foot of (0, 501) is (250.5, 250.5), and the step from the start is truncated: 250 from one
  // end, 1000 - 749 = 251 from the other. A segment only 9 units long answers with its start, even
  // for a point past its end.
  const struct {
    BinSegment segment;
    BinPoint point, ptNearest;
  } cases[] = {{{{0, 0}, {1000, 1000}}, {0, 501}, {250, 250}},
               {{{1000, 1000}, {0, 0}}, {0, 501}, {251, 251}},
               {{{0, 0}, {1000, 0}}, {-500, 7}, {0, 0}},
               {{{0, 0}, {1000, 0}}, {2000, 7}, {1000, 0}},
               {{{0, 0}, {9, 0}}, {500, 0}, {0, 0}},
               {{{kLowest, 0}, {kHighest, 0}}, {kHighest, 1000}, {kHighest, 0}}};
  for (const auto& c : cases) {
    BinPoint ptNearest;
    const double dMeters = c.segment.DistToSegment(c.point, ptNearest);
    EXPECT_EQ(ptNearest, c.ptNearest) << c.segment;
    // The distance is measured to the truncated point that is returned, not to the exact foot.
    EXPECT_EQ(dMeters, BinSegment(c.point, c.ptNearest).EarthDist());
  }
}

TEST(BinSegment, FindsItsNearestPointOnTheGroundAtAnyLatitude) {
  // A slanting segment about 300 m long, and points off it on either side and beyond its ends.
  const struct {
    double dLat, dLon;
  } offsets[] = {{0.0005, 0.0005}, {0.0025, -0.0008}, {-0.0004, 0.0031}, {0.0012, 0.0011}};
  // A degree east shrinks with the cosine of the latitude, to about 0.42 of a degree north at 65,
  // so a foot found in plain degrees would land in the wrong place on a slanting segment.
  for (const double dLat : {0.0, 42.0, 65.0, -70.0}) {
    const BinSegment segment(At(dLat, 10.0), At(dLat + 0.002, 10.004));
    for (const auto& offset : offsets) {
      const BinPoint point = At(dLat + offset.dLat, 10.0 + offset.dLon);
      // The least distance to points a few millimetres apart along the segment.
      double dLeast = INFINITY;
      constexpr int kSteps = 100000;
      for (int i = 0; i <= kSteps; ++i) {
        const BinVector step = segment.Direction();
        const BinPoint along(segment.m_ptStart.m_nX + static_cast<int32_t>(step.m_nX * i / kSteps),
                             segment.m_ptStart.m_nY + static_cast<int32_t>(step.m_nY * i / kSteps));
        dLeast = std::min(dLeast, BinSegment(point, along).EarthDist());
      }
      BinPoint ptNearest;
      // The nearest point is held in whole units of about 0.11 m, hence the fixed allowance on top
      // of one percent.
      EXPECT_NEAR(segment.DistToSegment(point, ptNearest), dLeast, 0.01 * dLeast + 0.05)
          << dLat << " " << offset.dLat << " " << offset.dLon;
    }
  }
}

TEST(BinSegment, ConvertsBetweenPointsAndRatios) {
  const BinSegment steep({0, 0}, {3, -8});
  double dRatio = -1;
  // The ratio follows the longer axis only: -2 / -8 is 0.25 whatever x is.
  EXPECT_TRUE(steep.GetRatio({99, -2}, dRatio));
  EXPECT_EQ(dRatio, 0.25);
  // Ratios run from 0 up to but not including 1, so the end point yields 0 and GetTrimPoint
  // refuses 1.0 below.
  EXPECT_TRUE(steep.GetRatio({3, -8}, dRatio));
  EXPECT_EQ(dRatio, 0);
  EXPECT_FALSE(steep.GetRatio({0, 1}, dRatio));

  BinPoint point;
  EXPECT_TRUE(steep.GetTrimPoint(0.5, point));
  EXPECT_EQ(point, BinPoint(2, -4));
  for (const double dBad : {-0.1, 1.0, double{NAN}}) EXPECT_FALSE(steep.GetTrimPoint(dBad, point));
}

}  // namespace
