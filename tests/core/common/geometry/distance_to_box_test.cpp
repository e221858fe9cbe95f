#include "common/geometry/distance_to_box.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "common/geometry/coordinate_math.h"

namespace {

constexpr int32_t kDegree = 1'000'000;
constexpr double kMetersPerDegree = kEarthRadiusMeters * kRadiansPerDegree;

struct Box {
  int32_t nSouth, nNorth;
  int64_t nWest, nWidth;
};

double Degrees(int64_t nUnits) { return static_cast<double>(nUnits) / kDegree; }

// The least distance to the box's border found by sampling each edge, then sampling twice more
// about the best sample, each time a hundredth as far apart. The distance along an edge has at most
// one low between its ends, so the lowest point lies within a step of the best sample. Off by far
// less than a metre unless an edge is thousands of kilometres long.
double NearestOnBorder(double dLat, double dLon, const Box& box) {
  const double dSouth = Degrees(box.nSouth), dNorth = Degrees(box.nNorth);
  const double dWest = Degrees(box.nWest), dWidth = Degrees(box.nWidth);
  const auto at = [&](int nEdge, double dAlong) {
    if (nEdge < 2) {
      const double dEdgeLon = dWest + (nEdge == 0 ? 0 : dWidth);
      return GreatCircleDistance(dLat, dSouth + dAlong * (dNorth - dSouth), dLon - dEdgeLon);
    }
    return GreatCircleDistance(dLat, nEdge == 2 ? dSouth : dNorth, dLon - dWest - dAlong * dWidth);
  };
  constexpr int kSamples = 2000;
  constexpr int kFinerSamples = 100;
  double dLeast = INFINITY;
  for (int nEdge = 0; nEdge < 4; ++nEdge) {
    double dBestAlong = 0;
    double dBest = at(nEdge, 0);
    const auto tryAt = [&](double dAlong) {
      const double dDistance = at(nEdge, dAlong);
      if (dDistance < dBest) {
        dBest = dDistance;
        dBestAlong = dAlong;
      }
    };
    for (int i = 1; i <= kSamples; ++i) tryAt(i / double{kSamples});
    double dStep = 1.0 / kSamples;
    for (int nPass = 0; nPass < 2; ++nPass) {
      dStep /= kFinerSamples;
      const double dAbout = dBestAlong;
      for (int i = -kFinerSamples; i <= kFinerSamples; ++i) {
        const double dAlong = dAbout + i * dStep;
        if (0 <= dAlong && dAlong <= 1) tryAt(dAlong);
      }
    }
    dLeast = std::min(dLeast, dBest);
  }
  return dLeast;
}

TEST(DistanceToBox, IsTheGreatCircleDistanceToTheNearestPointOfTheBox) {
  const double dToGreatCircle = std::asin(std::cos(45 * kRadiansPerDegree) * std::sqrt(0.75));
  const struct {
    int32_t nLat, nLon;
    Box box;
    double dExpected;
  } cases[] = {
      // Inside, also by a whole circle round, and in a box of every longitude.
      {10 * kDegree, 5 * kDegree, {0, 20 * kDegree, 0, 10 * kDegree}, 0},
      {0, -175 * kDegree, {-kDegree, kDegree, 170 * kDegree, 20 * kDegree}, 0},
      {0, 900 * kDegree, {-kDegree, kDegree, 170 * kDegree, 20 * kDegree}, 0},
      {-30 * kDegree, 0, {-40 * kDegree, -10 * kDegree, 5 * kDegree, 360 * kDegree}, 0},
      // Due north or south.
      {10 * kDegree,
       5 * kDegree,
       {20 * kDegree, 30 * kDegree, 0, 10 * kDegree},
       10 * kMetersPerDegree},
      {-70 * kDegree,
       1,
       {-40 * kDegree, 10 * kDegree, -180 * kDegree, 360 * kDegree},
       30 * kMetersPerDegree},
      // Along the equator, across the 180th meridian either way.
      {0, 179'500'000, {-kDegree, kDegree, -180 * kDegree, kDegree}, 0.5 * kMetersPerDegree},
      {0, -179'500'000, {-kDegree, kDegree, 179'500'000, 500'000}, 0.5 * kMetersPerDegree},
      {0, 0, {-kDegree, kDegree, 20 * kDegree, 330 * kDegree}, 10 * kMetersPerDegree},
      // The way bends towards the pole: to the foot on the meridian, to the corner nearer the pole,
      // to the pole itself.
      {45 * kDegree,
       0,
       {0, 80 * kDegree, 60 * kDegree, 10 * kDegree},
       dToGreatCircle * kEarthRadiusMeters},
      {60 * kDegree,
       0,
       {59 * kDegree, 61 * kDegree, 90 * kDegree, 10 * kDegree},
       GreatCircleDistance(60, 61, 90)},
      {60 * kDegree,
       0,
       {80 * kDegree, 95 * kDegree, 90 * kDegree, 10 * kDegree},
       30 * kMetersPerDegree},
      // Nearly opposite.
      {0,
       0,
       {-10 * kDegree, 10 * kDegree, 170 * kDegree, 20 * kDegree},
       GreatCircleDistance(0, 10, 170)},
  };
  for (const auto& c : cases) {
    const double dDistance =
        DistanceToBox(c.nLat, c.nLon).To(c.box.nSouth, c.box.nNorth, c.box.nWest, c.box.nWidth);
    EXPECT_NEAR(dDistance, c.dExpected, 0.01) << c.nLat << ' ' << c.nLon << ' ' << c.box.nWest;
  }
}

TEST(DistanceToBox, NeverExceedsTheDistanceToAPointOfTheBoxAndIsReached) {
  std::mt19937 random(17);
  const auto uniform = [&](double dLow, double dHigh) {
    return std::uniform_real_distribution<double>(dLow, dHigh)(random);
  };
  for (int i = 0; i < 300; ++i) {
    const double dLat = uniform(-90, 90), dLon = uniform(-180, 180);
    const double dSouth = uniform(-90, 89), dHeight = uniform(0, std::min(90 - dSouth, 30.0));
    const Box box{static_cast<int32_t>(dSouth * kDegree),
                  static_cast<int32_t>((dSouth + dHeight) * kDegree),
                  static_cast<int64_t>(uniform(-180, 180) * kDegree),
                  static_cast<int64_t>(uniform(0, i % 3 == 0 ? 359 : 30) * kDegree)};
    const double dDistance =
        DistanceToBox(static_cast<int32_t>(dLat * kDegree), static_cast<int64_t>(dLon * kDegree))
            .To(box.nSouth, box.nNorth, box.nWest, box.nWidth);
    const double dLatIn = Degrees(box.nSouth) + uniform(0, 1) * Degrees(box.nNorth - box.nSouth);
    const double dLonIn = Degrees(box.nWest) + uniform(0, 1) * Degrees(box.nWidth);
    const double dLatUnits = std::trunc(dLat * kDegree) / kDegree;
    const double dLonUnits = std::trunc(dLon * kDegree) / kDegree;
    ASSERT_LE(dDistance, GreatCircleDistance(dLatUnits, dLatIn, dLonUnits - dLonIn) + 0.2) << i;
    if (dDistance > 0) {
      ASSERT_NEAR(dDistance, NearestOnBorder(dLatUnits, dLonUnits, box), 1) << i;
    }
  }
}

}  // namespace
