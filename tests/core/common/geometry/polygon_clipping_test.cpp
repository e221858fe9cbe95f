/*
 * Checks the clipping of polygons to a rectangle, for complete polygons, for partial ones whose
 * outline arrives in open pieces, and for raw lists of lines. Exact cases fix the order and
 * direction of the resulting rings. Random polygons are checked by asking for sample points
 * whether they are inside before and after the clip, after HasCrossingEdges has dropped rings that
 * touch or cross. In the inputs the first ring is the outer one and later rings are holes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "common/geometry/bin_rectangle.h"
#include "support/common/geometry_printers.h"

namespace {

using Points = std::vector<BinPoint>;
using Rings = std::vector<Points>;

constexpr BinRectangle kWindow(0, 0, 1000, 1000);
// Outer rings run clockwise with y pointing up, holes the other way.
const Points kWindowRing = {{0, 0}, {0, 1000}, {1000, 1000}, {1000, 0}};

Points Square(int32_t nLow, int32_t nHigh) {
  return BinRectangle(nLow, nLow, nHigh, nHigh).Outline();
}

Points Reversed(const Points& vRing) { return {vRing.rbegin(), vRing.rend()}; }

BinPolyline LineOf(const Points& vPoints) {
  return {static_cast<uint32_t>(vPoints.size()), vPoints.data()};
}

int Clip(const BinRectangle& window, const Rings& vRings, ClipPolygonResults& results) {
  Points vPoints;
  BinPolygon polygon;
  for (const Points& vRing : vRings) {
    vPoints.insert(vPoints.end(), vRing.begin(), vRing.end());
    // Ends are running totals, so rings of 4 and 4 points are stored as 4 and 8, and an empty ring
    // repeats the previous end.
    polygon.m_vRingEnds.push_back(vPoints.size());
  }
  // Set only after the loop, since an insert may move the points to new memory.
  polygon.m_pPoints = vPoints.data();
  return window.Clip(polygon.View(), results);
}

bool Encloses(const Points& vRing, double dX, double dY) {
  return BinRing{vRing.data(), LineOf(vRing).m_nCount}.Contains(dX, dY);
}

double DistanceToOutline(const Rings& vRings, double dX, double dY) {
  double dNearest = INFINITY;
  for (const Points& vRing : vRings) {
    // Starting from the last point includes the closing edge. The ring must not be empty.
    BinPoint ptFrom = vRing.back();
    for (const BinPoint& ptTo : vRing) {
      const BinVector edge = ptTo - ptFrom;
      const double dFromX = dX - ptFrom.m_nX, dFromY = dY - ptFrom.m_nY;
      // Coordinates are whole numbers, so an edge has a squared length of at least 1 unless both
      // ends coincide. The floor of 1 changes only that case, where it avoids 0 / 0 and leaves the
      // distance to the point.
      const double dAlong =
          (dFromX * edge.m_nX + dFromY * edge.m_nY) / std::max(edge.SquaredLength(), 1.0);
      const double dRatio = std::clamp(dAlong, 0.0, 1.0);
      dNearest =
          std::min(dNearest, std::hypot(dFromX - dRatio * edge.m_nX, dFromY - dRatio * edge.m_nY));
      ptFrom = ptTo;
    }
  }
  return dNearest;
}

// Points of the window must be in the result exactly when they are in the polygon, except so close
// to the outline that truncation decides.
testing::AssertionResult AgreesWithSamples(const BinRectangle& window, const Rings& vRings) {
  constexpr int kSamplesPerSide = 8;
  constexpr double kTruncationReach = 3;
  ClipPolygonResults results;
  if (Clip(window, vRings, results) < 0) return testing::AssertionFailure() << "the clip failed";
  const BinVector size = window.m_ptMax - window.m_ptMin;
  for (int i = 0; i < kSamplesPerSide * kSamplesPerSide; ++i) {
    // The odd shares keep samples off whole coordinates in the windows used here: with a side of
    // 1000, x is 46.25, 171.25 and so on, so no sample lies on a level or upright edge.
    const double dX =
        window.m_ptMin.m_nX + (i % kSamplesPerSide + 0.37) * size.m_nX / kSamplesPerSide;
    const double dY =
        window.m_ptMin.m_nY + (i / kSamplesPerSide + 0.61) * size.m_nY / kSamplesPerSide;
    // Counts outer rings as +1 and holes as -1 for the polygon, and the reverse for the result. A
    // sample inside a hole gives 1 - 1 = 0 on both sides, and the total is 0 wherever the two
    // agree.
    int nDifference = 0;
    for (size_t j = 0; j < vRings.size(); ++j) {
      if (Encloses(vRings[j], dX, dY)) nDifference += j == 0 ? 1 : -1;
    }
    for (uint32_t j = 0; j < results.RingCount(); ++j) {
      // The result may hold several outer rings, so the flags decide here and not the position.
      if (results.Ring(j).Contains(dX, dY)) nDifference -= results.m_vOuter[j] ? 1 : -1;
    }
    // The distance is needed only for a sample that disagrees, and near the outline a disagreement
    // is allowed.
    if (nDifference != 0 && DistanceToOutline(vRings, dX, dY) > kTruncationReach) {
      return testing::AssertionFailure() << "wrong at " << dX << ", " << dY << " in "
                                         << testing::PrintToString(results.m_vRings);
    }
  }
  return testing::AssertionSuccess();
}

bool HasCrossingEdges(const Rings& vRings) {
  std::vector<BinSegment> vEdges;
  for (const Points& vRing : vRings) {
    for (size_t i = 0; i < vRing.size(); ++i) {
      vEdges.emplace_back(vRing[i], vRing[(i + 1) % vRing.size()]);
    }
  }
  // In simple rings every edge meets itself and its two neighbours, and never doubles back.
  return std::any_of(vEdges.begin(), vEdges.end(), [&](const BinSegment& edge) {
    // An edge should meet itself and two neighbours, and should hold two starting points: its own
    // and that of the next edge. If the next edge folds back along this one, a further start lies
    // on one of them. A doubled point makes an edge of no length, which does not even cross
    // itself, so such rings are rejected too.
    int nMet = 0, nEndsOnEdge = 0;
    for (const BinSegment& other : vEdges) {
      nMet += edge.IsCross(other);
      nEndsOnEdge += edge.Contains(other.m_ptStart);
    }
    return nMet != 3 || nEndsOnEdge != 2;
  });
}

// A clockwise ring round a centre, its points on a grid.
Points RandomStar(std::mt19937& random, BinPoint ptCenter, double dReach, int32_t nGrid) {
  std::uniform_real_distribution<double> share;
  // Gives 3 to 11 points.
  std::vector<double> vAngles(3 + random() % 9);
  for (double& dAngle : vAngles) dAngle = share(random) * 2 * kPi;
  // Sorting through reverse iterators leaves the angles falling, which makes the ring clockwise.
  std::sort(vAngles.rbegin(), vAngles.rend());
  Points vRing;
  for (const double dAngle : vAngles) {
    const double dRadius = dReach * (0.2 + share(random));
    // Snaps to multiples of the grid: on a grid of 125, 300 is 2.4 steps and becomes 250. Snapping
    // can merge points or make edges cross, so callers must check the ring.
    vRing.emplace_back(nGrid * std::lround((ptCenter.m_nX + dRadius * std::cos(dAngle)) / nGrid),
                       nGrid * std::lround((ptCenter.m_nY + dRadius * std::sin(dAngle)) / nGrid));
  }
  return vRing;
}

TEST(PolygonClipping, GivesTheRingsOfWhatIsInTheWindow) {
  const Points vHole = Reversed(Square(400, 600));
  // A ring starts where the outline enters the window. The square from 300 to 1500 enters at
  // (1000, 300), leaves at (300, 1000) and is closed clockwise along the border through the corner
  // (1000, 1000). Turning the input round gives the same ring.
  const struct {
    const char* szName;
    Rings vPolygon, vExpected;
    std::vector<bool> vOuter;
  } cases[] = {
      {"inside", {Square(100, 900), vHole}, {Square(100, 900), vHole}, {true, false}},
      {"outside", {Square(2000, 3000)}, {}, {}},
      {"covering", {Square(-50, 1050)}, {kWindowRing}, {true}},
      {"the window itself", {kWindowRing}, {kWindowRing}, {true}},
      {"window in a hole", {Square(-90, 1090), Reversed(Square(-50, 1050))}, {}, {}},
      {"covering, hole inside", {Square(-50, 1050), vHole}, {kWindowRing, vHole}, {true, false}},
      {"inside, empty hole", {Square(100, 900), {}}, {Square(100, 900)}, {true}},
      {"over a corner",
       {Square(300, 1500), vHole},
       {{{1000, 300}, {300, 300}, {300, 1000}, {1000, 1000}}, vHole},
       {true, false}},
      {"the wrong way round",
       {Reversed(Square(300, 1500))},
       {{{1000, 300}, {300, 300}, {300, 1000}, {1000, 1000}}},
       {true}},
      {"through corners",
       {{{-100, -100}, {-100, 1100}, {1100, 1100}}},
       {{{1000, 1000}, {0, 0}, {0, 1000}}},
       {true}},
      {"cut in two by a hole",
       {Square(-90, 1090), {{400, -10}, {600, -10}, {600, 1010}, {400, 1010}}},
       {{{400, 1000}, {400, 0}, {0, 0}, {0, 1000}},
        {{600, 0}, {600, 1000}, {1000, 1000}, {1000, 0}}},
       {true, true}}};
  // Shared by the cases on purpose: each clip must replace what the previous one left.
  ClipPolygonResults results;
  for (const auto& c : cases) {
    EXPECT_EQ(Clip(kWindow, c.vPolygon, results), static_cast<int>(c.vExpected.size())) << c.szName;
    EXPECT_EQ(results.m_vRings, c.vExpected) << c.szName;
    EXPECT_EQ(results.m_vOuter, c.vOuter) << c.szName;
  }
}

TEST(PolygonClipping, OrdersCrossingsThatFallOnOnePoint) {
  // In the first case two edges cross x = 1000 at y = 592.31 and y = 592.009. Both truncate to
  // (1000, 592), so the stored points no longer tell which crossing comes first along the border.
  // Other cases add doubled points and spikes that run out and back on one line.
  const Rings cases[] = {
      {{{288, 704}, {1002, 592}, {102, 596}}},
      {{{500, 400}, {500, 600}, {1000, 500}, {1000, 500}}},
      {{{500, 400}, {500, 500}, {1200, 500}, {500, 500}, {500, 600}, {900, 300}, {400, 100}}},
      {{{-50, 100}, {-50, 500}, {400, 500}, {-50, 500}, {-50, 900}, {800, 900}, {800, 100}}},
      {Square(300, 1500), {{1000, 1000}, {600, 900}, {900, 600}}}};
  for (const Rings& vRings : cases) {
    EXPECT_TRUE(AgreesWithSamples(kWindow, vRings)) << testing::PrintToString(vRings);
  }
}

TEST(PolygonClipping, AgreesWithSampledPointsOnRandomPolygons) {
  constexpr int kPolygons = 3000;
  constexpr BinRectangle kAroundOrigin(-500, -500, 500, 500);
  // A fixed seed repeats the same sequence on every run.
  std::mt19937 random(1);
  for (int i = 0; i < kPolygons; ++i) {
    // 500 is a multiple of 125, so snapped points can fall exactly on the window's sides.
    const int32_t nGrid = i % 2 == 0 ? 1 : 125;  // The coarse grid puts many points on the border.
    // The generator's values are unsigned, so without the cast subtracting 600 would wrap round
    // instead of going negative.
    const BinPoint ptCenter(static_cast<int>(random() % 1200) - 600,
                            static_cast<int>(random() % 1200) - 600);
    const double dReach = 300 + random() % 1500;
    Rings vRings = {RandomStar(random, ptCenter, dReach, nGrid),
                    Reversed(RandomStar(random, ptCenter, dReach / 4, nGrid))};
    // Once no edges cross, the second ring lies wholly inside or wholly outside the first, so
    // testing one of its points is enough. A ring that fails is dropped and the outer ring is
    // tried alone.
    if (HasCrossingEdges(vRings) || !Encloses(vRings[0], vRings[1][0].m_nX, vRings[1][0].m_nY)) {
      vRings.pop_back();
    }
    // The outer ring may cross itself, and then the polygon is skipped.
    if (HasCrossingEdges(vRings)) continue;
    EXPECT_TRUE(AgreesWithSamples(kAroundOrigin, vRings)) << testing::PrintToString(vRings);
  }
}

TEST(PolygonClipping, StaysInTheWindowWhateverTheCoordinates) {
  constexpr int32_t kValues[] = {INT32_MIN, INT32_MIN + 1, -7, 0, 1, 9, INT32_MAX - 1, INT32_MAX};
  std::mt19937 random(2);
  const auto AnyValue = [&] {
    // Three draws in four take a value at or near a limit or zero, where differences overflow 32
    // bits or coordinates coincide.
    return random() % 4 == 0 ? static_cast<int32_t>(random())
                             : kValues[random() % std::size(kValues)];
  };
  for (int i = 0; i < 3000; ++i) {
    // The corners are not put in order, so the smaller one may come out larger. Rings may be empty
    // and may cross themselves. Only the rings that come back are checked, not the return value.
    const BinRectangle window{AnyValue(), AnyValue(), AnyValue(), AnyValue()};
    Rings vRings(1 + random() % 2, Points(random() % 7));
    for (Points& vRing : vRings) {
      for (BinPoint& point : vRing) point = {AnyValue(), AnyValue()};
    }
    ClipPolygonResults results;
    Clip(window, vRings, results);
    for (const Points& vRing : results.m_vRings) {
      EXPECT_TRUE(window.Contains(LineOf(vRing))) << window;
    }
  }
}

TEST(PolygonClipping, ClosesOpenPiecesAlongTheBorder) {
  const Points vArc = {{1000, 300}, {300, 300}, {300, 1200}};
  const Points vFarArc = {{2000, 0}, {2000, 500}};
  const Points vHoleA = Reversed(Square(400, 500)), vHoleB = Reversed(Square(600, 700));
  ClipPolygonResults results;
  BinPolygonPartial polygon;
  EXPECT_EQ(kWindow.Clip(polygon, results), BinRectangle::kClipNothingInside);
  // An open piece that stays outside the window says nothing about its inside.
  polygon.Add(LineOf(vFarArc), false);
  EXPECT_EQ(kWindow.Clip(polygon, results), BinRectangle::kClipNothingInside);

  // The flag marks a closed ring. Each Add keeps the earlier pieces, so the later clips see them
  // all.
  polygon.Add(LineOf(vHoleA), true);
  polygon.Add(LineOf(vHoleB), true);
  EXPECT_EQ(kWindow.Clip(polygon, results), 3);
  // Holes in the window with no outline cutting it mean that the polygon covers the window, so the
  // window itself becomes the outer ring.
  EXPECT_EQ(results.m_vRings, (Rings{kWindowRing, vHoleB, vHoleA}));

  polygon.Add(LineOf(vArc), false);
  EXPECT_EQ(kWindow.Clip(polygon, results), 3);
  // Now the arc supplies the outer ring, closed clockwise from (300, 1000) to (1000, 300), and the
  // holes come in the order they were added.
  EXPECT_EQ(results.m_vRings,
            (Rings{{{1000, 300}, {300, 300}, {300, 1000}, {1000, 1000}}, vHoleA, vHoleB}));
  EXPECT_EQ(results.m_vOuter, (std::vector<bool>{true, false, false}));
}

TEST(PolygonClipping, AppendsToEarlierRingsAndRefusesWhatIsNoPolygon) {
  const Points vLower = {{-10, 200}, {1010, 200}}, vUpper = {{-10, 800}, {1010, 800}};
  const Points vWhole = Square(400, 600);
  // The two rings already present must stay, so the first uncut ring lands at index 2.
  Rings vOut(2);
  int nFirstWhole = 0;
  EXPECT_EQ(kWindow.Clip({vWhole.data()}, {4}, {true}, vOut, nFirstWhole),
            BinRectangle::kClipNoneCut);
  EXPECT_EQ(nFirstWhole, 2);
  EXPECT_EQ(vOut.back(), vWhole);

  EXPECT_EQ(kWindow.Clip({}, {}, {}, vOut, nFirstWhole), BinRectangle::kClipFailed);
  // Both lines run from left to right. Clockwise along the border come two entries, (0, 200) and
  // (0, 800), then two exits, so entries and exits do not alternate and no rings can be closed.
  EXPECT_EQ(kWindow.Clip({vLower.data(), vUpper.data()}, {2, 2}, {false, false}, vOut, nFirstWhole),
            BinRectangle::kClipFailed);
  // The second ring would end before it starts, and its count of 2 - 4 would wrap to a huge
  // unsigned number.
  const uint32_t descendingEnds[] = {4, 2};
  ClipPolygonResults results;
  EXPECT_EQ(kWindow.Clip(BinPolygonComplete{vWhole.data(), descendingEnds, 2}, results),
            BinRectangle::kClipFailed);
}

}  // namespace
