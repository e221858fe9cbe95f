/*
 * Checks CGeoPoint, which works on points in degrees, and the CommonMethod functions, which work
 * on BinPoint units. The cases separate ground metres from plane distances, endless lines from
 * segments, and open bounds from closed ones. Results come back through reference arguments, so
 * the tests check those beside the returned value.
 */
#include "common/geometry/geo_point.h"

#include <gtest/gtest.h>

#include <cmath>

#include "common/geometry/common_method.h"
#include "support/common/geometry_printers.h"

namespace {

constexpr double kMetersPerDegree = 111319.49;

TEST(CGeoPoint, MeasuresOnTheEarthAndInThePlane) {
  EXPECT_NEAR(CGeoPoint::EarthDist({{0, 0}, {1, 0}, {1, 1}}), 2 * kMetersPerDegree, 0.01);
  EXPECT_EQ(CGeoPoint::EarthDist({CGeoPoint(5, 5)}), 0);
  // Six degrees east at latitude 60 count as 6 * 0.5 = 3, and with 4 north that makes 5.
  EXPECT_NEAR(CGeoPoint(0, 60).DistanceBetweenPt({6, 64}), 5, 1e-9);
  // Here latitude comes first, in hundred-thousandths of a degree: 6000000 is 60 degrees, so the 6
  // units of longitude again count as 3.
  EXPECT_NEAR(CGeoPoint::Dist({6000000, 0}, {6000004, 6}), 5, 1e-9);

  VK_DOUBLE_POINT ptFoot;
  // The line runs on past (2, 0), so the foot is at x = 5. The segment below stops at its end.
  EXPECT_NEAR(CGeoPoint::DistToLineInMeter({5, 1}, {0, 0}, {2, 0}, ptFoot), kMetersPerDegree, 0.01);
  EXPECT_EQ(ptFoot.m_dX, 5);
  EXPECT_NEAR(CGeoPoint::DistToSegmentInMeter({3, 0}, {0, 0}, {2, 0}, ptFoot), kMetersPerDegree,
              0.01);
  EXPECT_EQ(ptFoot.m_dX, 2);
  EXPECT_EQ(CGeoPoint::DistToSegment({4, 5}, {1, 1}, {1, 1}, ptFoot), 5);
}

TEST(CGeoPoint, PlacesTheFootOnASegmentFromItsStartToItsEnd) {
  const struct {
    VK_DOUBLE_POINT point, a, b;
    double dRatio;
  } cases[] = {{{1, 3}, {0, 0}, {4, 0}, 0.25},
               {{-2, 1}, {0, 0}, {4, 0}, 0},
               {{9, -1}, {0, 0}, {4, 0}, 1},
               {{1, 3}, {4, 0}, {0, 0}, 0.75},
               {{1, 3}, {2, 2}, {2, 2}, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(CGeoPoint::FootRatioOnSegment(c.point, c.a, c.b), c.dRatio) << c.point.m_dX;
  }
}

TEST(CGeoPoint, FindsTheNearestSegmentAndTheFirstOfEquals) {
  // The line stays open, with no edge from the last point to the first. (3, 1) is 1 away from both
  // segment 0 and segment 1, and the lower index wins. A single point still has a distance, while
  // an empty line gives infinity and segment 0.
  const VK_DOUBLE_POINT line[] = {{0, 0}, {4, 0}, {4, 4}, {0, 4}};
  const struct {
    VK_DOUBLE_POINT point;
    long nCount;
    double dDistance;
    VK_DOUBLE_POINT ptNearest;
    long nSegment;
  } cases[] = {{{1, 3}, 4, 1, {1, 4}, 2},
               {{3, 1}, 4, 1, {3, 0}, 0},
               {{7, 8}, 4, 5, {4, 4}, 1},
               {{3, 4}, 1, 5, {0, 0}, 0},
               {{3, 4}, 0, INFINITY, {0, 0}, 0}};
  for (const auto& c : cases) {
    VK_DOUBLE_POINT ptNearest;
    long nSegment = -1;
    EXPECT_EQ(CGeoPoint::NearestOfPL(c.point, line, c.nCount, ptNearest, nSegment), c.dDistance);
    EXPECT_TRUE(CGeoPoint::ApprEquals(ptNearest, c.ptNearest, 1e-12));
    EXPECT_EQ(nSegment, c.nSegment);
  }
}

TEST(CGeoPoint, KeepsUpperBoundsOpen) {
  const VK_DOUBLE_POINT points[] = {{0, 0}, {1, 0.5}};
  EXPECT_TRUE(CGeoPoint::IsPtsInRect(points, 1, {0, 0}, {1, 1}));
  EXPECT_FALSE(CGeoPoint::IsPtsInRect(points, 2, {0, 0}, {1, 1}));
  // A difference equal to the tolerance is already too much.
  EXPECT_FALSE(CGeoPoint(0, 0).ApprEquals({0, 0.5}, 0.5));
}

TEST(CGeoPoint, PrintsAShapeAsRoundedSteps) {
  // The text holds the count, the first point as latitude and longitude in hundred-thousandths of
  // a degree, then the steps between points in the same order. It replaces what the string held.
  const struct {
    std::vector<CGeoPoint> vPoints;
    const char* szText;
  } cases[] = {{{}, "0"},
               {{{2, 1}, {2.00001, 1.00002}}, "2,100000,200000,2,1"},
               {{{-122.00001, -0.000004}}, "1,0,-12200001"}};
  for (const auto& c : cases) {
    std::string strText = "old";
    CGeoPoint::ToDM5String(c.vPoints, strText);
    EXPECT_EQ(strText, c.szText);
  }
}

TEST(CommonMethod, DropsThePerpendicular) {
  EXPECT_EQ(CommonMethod::CalcIntersect({0, 0}, {10, 0}, {4, 7}), BinPoint(4, 0));
  EXPECT_EQ(CommonMethod::CalcIntersect({0, 0}, {0, 10}, {7, 4}), BinPoint(0, 4));
  // The exact foot is (-2.5, 2.5).
  EXPECT_EQ(CommonMethod::CalcIntersect({0, 0}, {-8, 8}, {0, 5}), BinPoint(-2, 2));
  EXPECT_EQ(CommonMethod::CalcIntersect({3, 3}, {3, 3}, {0, 5}), BinPoint(3, 3));
}

TEST(CommonMethod, PlacesTheNearestPointAlongTheLine) {
  constexpr int32_t kDegree = 1000000;
  // The doubled first point makes segment 0 empty but still counted, so the nearest segment is
  // number 2. The fraction is length covered over total length, (4 + 1) / 8.
  const BinPoint line[] = {{0, 0}, {0, 0}, {4 * kDegree, 0}, {4 * kDegree, 4 * kDegree}};
  const BinPoint point(6 * kDegree, kDegree);
  double dDistance = 0, dFraction = 0;
  BinPoint ptNearest;
  uint32_t nSegment = 0;
  EXPECT_EQ(CommonMethod::CalcDistance(point, line, 4, dDistance, ptNearest, dFraction, nSegment),
            1);
  EXPECT_EQ(dDistance, 2);
  EXPECT_EQ(ptNearest, BinPoint(4 * kDegree, kDegree));
  EXPECT_EQ(dFraction, 5.0 / 8);
  EXPECT_EQ(nSegment, 2u);

  // Two equal points make a line of no length, where the fraction would otherwise be 0 / 0.
  EXPECT_EQ(CommonMethod::CalcDistance(point, line, 2, dDistance, ptNearest, dFraction, nSegment),
            0);
  EXPECT_EQ(dFraction, 0);
}

}  // namespace
