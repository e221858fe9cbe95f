// Queries over random features, compared with looking at every feature.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <tuple>

#include "support/engine/point_map.h"
#include "support/engine/shape_sets.h"

namespace test {
namespace {

constexpr int32_t kExtent = 1000000;  // Of the default coverage.
// A sixteenth of the extent is 62500 without remainder, so multiples of it meet the far edge
// exactly.
constexpr int32_t kCellSize = kExtent / 16;
constexpr int kQueries = 60;

Ids Sorted(Ids vIds) {
  std::sort(vIds.begin(), vIds.end());
  return vIds;
}

// Relies on vIds[i] being the id of vShapes[i]. The result is sorted, as both std::includes and
// the comparisons with sorted hits need it.
template <class Shape, class Predicate>
Ids Select(const Ids& vIds, const std::vector<Shape>& vShapes, Predicate matches) {
  Ids vSelected;
  for (size_t i = 0; i < vShapes.size(); ++i) {
    if (matches(vShapes[i])) vSelected.push_back(vIds[i]);
  }
  return Sorted(vSelected);
}

// By counting crossings, so holes need no telling apart from outer rings.
bool Covers(const Rings& vRings, const BinPoint& point) {
  bool bInside = false;
  for (const Points& vRing : vRings) {
    for (size_t i = 0; i < vRing.size(); ++i) {
      const BinPoint a = vRing[i];
      const BinPoint b = vRing[(i + 1) % vRing.size()];
      // An end level with the point counts as below it, so a ray through a vertex crosses once:
      // for a point at y 10 the edge from 5 to 10 is skipped and the one from 10 to 15 counts.
      // Level edges are skipped as well, which keeps the divisor below from being zero.
      if ((a.m_nY > point.m_nY) == (b.m_nY > point.m_nY)) continue;
      const double dShare = static_cast<double>(point.m_nY - a.m_nY) / (b.m_nY - a.m_nY);
      bInside ^= point.m_nX < a.m_nX + dShare * (b.m_nX - a.m_nX);
    }
  }
  return bInside;
}

// Clipping rounds the points at which it cuts, so the answer may go either way this near a line.
bool IsNearOutline(const Rings& vRings, const BinPoint& point) {
  constexpr int32_t kSlack = 5;
  const BinRectangle near(point.m_nX - kSlack, point.m_nY - kSlack, point.m_nX + kSlack,
                          point.m_nY + kSlack);
  return std::any_of(vRings.begin(), vRings.end(), [&](const Points& vRing) {
    for (size_t i = 0; i < vRing.size(); ++i) {
      // The modulo adds the edge from the last point back to the first, as rings here do not
      // repeat their first point.
      const BinSegment edge(vRing[i], vRing[(i + 1) % vRing.size()]);
      if (near.GetRelationship(edge) != BinRectangle::kDisjoint) return true;
    }
    return false;
  });
}

// The distance to the nearest segment, in the same metres as a corridor's width. A line of fewer
// than two points has no segments and stays infinitely far away. DistToSegment also hands back the
// nearest point, which goes unused.
double MetresToLine(const Points& vLine, const BinPoint& point) {
  double dLeast = HUGE_VAL;
  BinPoint ptNearest;
  for (size_t i = 1; i < vLine.size(); ++i) {
    dLeast = std::min(dLeast, BinSegment(vLine[i - 1], vLine[i]).DistToSegment(point, ptNearest));
  }
  return dLeast;
}

// Tests add random shapes to a map, open it and compare the hits of each query with a plain loop
// over the shapes. The parameters are the index type and the cache sizes. Every test gets a new
// fixture, so the random numbers start again from the same seed and each combination is tried with
// the same shapes.
class BruteForce : public testing::TestWithParam<std::tuple<uint32_t, CacheSizes>> {
 protected:
  static SetSpec SetOptions() {
    SetSpec options{"Thing"};
    options.m_nIndexType = std::get<0>(GetParam());
    // At 37 items to a block, 1500 points need at least 41 blocks, so the larger sets cannot be
    // read from a single one.
    options.m_blockLayout.m_nItemsPerBlock = 37;
    return options;
  }

  // The shapes have to be in m_map by now, since this is where the dataset opens it.
  VeskReader& Open() {
    RegisterShapeEncodings(m_data);
    EXPECT_EQ(m_data.Open(m_map), VESK_OK);
    return m_data.Reader();
  }

  // Both ends can come up, so Between(0, 2) has three outcomes. nHigh must not be below nLow: one
  // less would already make the modulo divide by zero.
  int32_t Between(int32_t nLow, int32_t nHigh) {
    return nLow + static_cast<int32_t>(m_random() % (nHigh - nLow + 1));
  }

  BinPoint PointIn(const BinRectangle& box) {
    return {Between(box.m_ptMin.m_nX, box.m_ptMax.m_nX),
            Between(box.m_ptMin.m_nY, box.m_ptMax.m_nY)};
  }

  // Clamping lets a walk that reaches the edge of the extent run along it instead of leaving it.
  BinPoint PointNear(const BinPoint& point, int32_t nReach) {
    return {std::clamp(point.m_nX + Between(-nReach, nReach), 0, kExtent),
            std::clamp(point.m_nY + Between(-nReach, nReach), 0, kExtent)};
  }

  // Every third lies on a line along which the index divides space.
  BinPoint AnyPoint() {
    BinPoint point = PointIn(SetOptions().m_coverage);
    // Rounds x down to a cell edge: 130000 becomes 125000, which is 2 * 62500.
    if (Between(0, 2) == 0) point.m_nX -= point.m_nX % kCellSize;
    return point;
  }

  // Small and large, and now and then over the edge of the coverage.
  BinRectangle AnyBox() {
    const BinPoint centre = PointIn(SetOptions().m_coverage);
    // From 500000 down to 7812. Each side then moves out by at least 1, so no box here lacks width
    // or height.
    const int32_t nReach = kExtent >> Between(1, 7);
    return {centre.m_nX - Between(1, nReach), centre.m_nY - Between(1, nReach),
            centre.m_nX + Between(1, nReach), centre.m_nY + Between(1, nReach)};
  }

  Points AnyWalk(int nPoints, int32_t nStep) {
    Points vPoints{AnyPoint()};
    while (static_cast<int>(vPoints.size()) < nPoints) {
      vPoints.push_back(PointNear(vPoints.back(), nStep));
    }
    return vPoints;
  }

  // A clockwise ring, between half the radius and all of it away from the centre.
  Points Star(const BinPoint& centre, int32_t nRadius, int nPoints) {
    Points vRing;
    for (int i = 0; i < nPoints; ++i) {
      // The minus sign makes the ring clockwise, with y pointing north.
      const double dAngle = -2 * M_PI * i / nPoints;
      const int32_t nReach = Between(nRadius / 2, nRadius);
      vRing.emplace_back(centre.m_nX + static_cast<int32_t>(nReach * std::cos(dAngle)),
                         centre.m_nY + static_cast<int32_t>(nReach * std::sin(dAngle)));
    }
    return vRing;
  }

  // With a small and a large hole. The large areas are cut into pieces.
  Area AnyArea(int32_t nRadius) {
    // Leaves room for the whole ring within the extent. The radius must stay below half the
    // extent; at 450000 the centre still has 450000 to 550000 to choose from.
    const BinPoint centre = PointIn({nRadius, nRadius, kExtent - nRadius, kExtent - nRadius});
    // The rings never touch. With a radius of 40000 the outline keeps about 19900 away from the
    // centre; the large hole spans at most -18000 to 2000 from it, and the small one 8400 to
    // 11600. The small hole has to stay last, because FindsTheAreasThatContainAPoint takes it from
    // the back.
    Area area{{Star(centre, nRadius, 30),
               Star({centre.m_nX - nRadius / 5, centre.m_nY}, nRadius / 4, 9),
               Star({centre.m_nX + nRadius / 4, centre.m_nY}, nRadius / 25, 6)}};
    for (size_t i = 1; i < area.m_vRings.size(); ++i) {
      // Star gives clockwise rings, and holes run the other way round from the outer ring.
      std::reverse(area.m_vRings[i].begin(), area.m_vRings[i].end());
    }
    // The limit is 125000, so of the areas from ManyAreas those with a radius of 40000 stay whole
    // and those from 150000 up are cut.
    if (nRadius > 2 * kCellSize) area.m_vPieces = CutIntoCells(area.m_vRings, kCellSize);
    return area;
  }

  template <class Make>
  static auto Many(int nCount, Make make) {
    // The call inside decltype is not evaluated, so it uses up no random numbers.
    std::vector<decltype(make())> vShapes(nCount);
    std::generate(vShapes.begin(), vShapes.end(), make);
    return vShapes;
  }

  std::vector<Area> ManyAreas() {
    // Two areas in three are small, as Between(0, 2) is zero one time in three.
    return Many(30, [&] { return AnyArea(Between(0, 2) ? 40000 : Between(150000, 450000)); });
  }

  std::mt19937 m_random{7};
  MapWriter m_map;
  TestDataset m_data{std::get<1>(GetParam())};
};

TEST_P(BruteForce, FindsThePointsInARectangle) {
  const Points vPoints = Many(1500, [&] { return AnyPoint(); });
  const Ids vIds = AddPoints(m_map, SetOptions(), vPoints);
  VeskReader& reader = Open();
  EXPECT_EQ(RemainingHits(QueryAll(reader, "Thing")), Sorted(vIds));

  for (int i = 0; i < kQueries; ++i) {
    BinRectangle box = AnyBox();
    if (i % 2 == 0) box.Union(vPoints[i]);  // Which mostly puts that point on the border.
    const Ids vExpected = Select(vIds, vPoints, [&](BinPoint p) { return box.Contains(p); });
    ASSERT_EQ(Sorted(RemainingHits(QueryBox(reader, "Thing", box))), vExpected) << i;
    // Rough hits may include too many features but must not leave out a single exact one, so the
    // test asks for inclusion instead of equality.
    const Ids vRough = Sorted(RemainingHits(QueryBox(reader, "Thing", box), false));
    ASSERT_TRUE(std::includes(vRough.begin(), vRough.end(), vExpected.begin(), vExpected.end()));
  }
}

TEST_P(BruteForce, FindsThePointsOnCellCornersFromEverySide) {
  // Nothing is added to this writer. It lends its key generator, made from the same options as the
  // set, to find out where the index has its cell corners.
  const SetWriter layout(SetOptions(), 0);
  const Points vCorners = Many(kQueries, [&] {
    BinPoint lower, upper;
    unsigned nLevel = 0;
    const BinPoint inner = PointIn({5 * kCellSize, 5 * kCellSize, 7 * kCellSize, 7 * kCellSize});
    // Boxes of up to 9000 units get keys on various levels, depending on which cell edges they
    // cross. The south-west corner of the cell found becomes a point of the set.
    const SpatialKey nKey = layout.Keys().IndexKey(BinRectangle(
        inner.m_nX, inner.m_nY, inner.m_nX + Between(1, 9000), inner.m_nY + Between(1, 9000)));
    // ASSERT_TRUE is no choice here, because it returns without a value and this lambda has to
    // return a point.
    EXPECT_TRUE(layout.Keys().QueryQuadcell(nKey, lower, upper, nLevel, true, INT32_MAX));
    return lower;
  });
  const Ids vIds = AddPoints(m_map, SetOptions(), vCorners);
  VeskReader& reader = Open();

  for (const BinPoint& corner : vCorners) {
    // The remainder picks west, middle or east and the quotient south, middle or north. Side 5
    // gives (1, 0), a box without height that runs 500 east, and side 4 gives (0, 0), the corner
    // alone.
    for (int nSide = 0; nSide < 9; ++nSide) {
      BinRectangle box(corner.m_nX, corner.m_nY, corner.m_nX, corner.m_nY);
      box.Union(BinPoint(corner.m_nX + (nSide % 3 - 1) * 500, corner.m_nY + (nSide / 3 - 1) * 500));
      ASSERT_EQ(Sorted(RemainingHits(QueryBox(reader, "Thing", box))),
                Select(vIds, vCorners, [&](BinPoint point) { return box.Contains(point); }))
          << nSide;
    }
  }
}

TEST_P(BruteForce, FindsThePointsThatMatchAPattern) {
  // This map brings its own file and features, so m_map stays empty and Open() is not used.
  const PointMap map(SetOptions(), {4, 30}, 900);
  RegisterShapeEncodings(m_data);
  ASSERT_EQ(m_data.Open(map.File()), VESK_OK);
  const VeskReader& reader = m_data.Reader();

  for (int i = 0; i < kQueries; ++i) {
    const uint32_t nCode = 1 + i % 6;
    const std::string strPattern = std::to_string(nCode);
    const auto expectHits = [&](const auto& shape, auto isInShape) {
      Ids vExpected;
      for (const PointMap::Feature& feature : map.Features()) {
        // A feature may have several codes. The count is turned into a yes or no, so a repeated
        // code still gives one expected hit.
        const bool bFiled = std::count(feature.m_vCodes.begin(), feature.m_vCodes.end(), nCode);
        if (bFiled && isInShape(feature.m_point)) vExpected.push_back(feature.m_id);
      }
      ResultSet results;
      EXPECT_EQ(reader.Query(results, "Thing", shape, "Code", strPattern.c_str(), ""), VESK_OK);
      // The expected ids are not sorted, so this relies on map.Features() listing them in
      // ascending order.
      EXPECT_EQ(Sorted(RemainingHits(results)), vExpected) << i;
    };
    const BinRectangle box = AnyBox();
    const BinBandHull hull{8000, AnyWalk(3, kExtent / 5)};
    // Passing true instead of a shape sets no bounds, so the pattern alone decides.
    expectHits(true, [](BinPoint) { return true; });
    expectHits(box, [&](BinPoint point) { return box.Contains(point); });
    expectHits(hull, [&](BinPoint point) { return MetresToLine(hull.m_vPoints, point) <= 4000; });
  }
}

TEST_P(BruteForce, FindsThePointsInACorridor) {
  const Points vPoints = Many(1500, [&] { return AnyPoint(); });
  const Ids vIds = AddPoints(m_map, SetOptions(), vPoints);
  VeskReader& reader = Open();

  for (int i = 0; i < kQueries; ++i) {
    // The whole width in metres. A point counts up to half of it from the line, with the limit
    // itself included.
    const double dWidth = Between(200, 9000);
    const BinBandHull hull{dWidth, AnyWalk(Between(2, 5), kExtent / 5)};
    ResultSet results;
    ASSERT_EQ(reader.Query(results, "Thing", hull, nullptr, nullptr, ""), VESK_OK);
    ASSERT_EQ(
        Sorted(RemainingHits(results)),
        Select(vIds, vPoints,
               [&](BinPoint point) { return MetresToLine(hull.m_vPoints, point) <= dWidth / 2; }))
        << i;
  }
}

TEST_P(BruteForce, FindsTheBoxesThatOverlapARectangle) {
  const auto vBoxes = Many(600, [&] { return BoundsOf(AnyWalk(3, kExtent >> Between(3, 8))); });
  const Ids vIds = AddBoxes(m_map, SetOptions(), vBoxes);
  VeskReader& reader = Open();

  for (int i = 0; i < kQueries; ++i) {
    const BinRectangle box = AnyBox();
    ASSERT_EQ(Sorted(RemainingHits(QueryBox(reader, "Thing", box))),
              Select(vIds, vBoxes, [&](const BinRectangle& other) { return box.IsOverlap(other); }))
        << i;
  }
}

TEST_P(BruteForce, FindsAndClipsTheLinesThatMeetARectangle) {
  const auto vLines = Many(300, [&] {
    if (Between(0, 3) > 0) return Line{AnyWalk(Between(2, 6), 20000)};
    // One line in four is long and stored in pieces. Each pair gives the first and last point of a
    // piece, and a piece starts where the one before it ends. Together they span points 0 to 20,
    // so the count of 21 and the pairs have to change together.
    return Line{AnyWalk(21, 40000), {{0, 4}, {4, 5}, {5, 11}, {11, 16}, {16, 20}}};
  });
  const Ids vIds = AddLines(m_map, SetOptions(), vLines);
  VeskReader& reader = Open();

  for (int i = 0; i < kQueries; ++i) {
    const BinRectangle box = AnyBox();
    std::map<FeatureId, Points> expected;
    for (size_t nLine = 0; nLine < vLines.size(); ++nLine) {
      const Points& vPoints = vLines[nLine].m_vPoints;
      const BinPolyline line{static_cast<uint32_t>(vPoints.size()), vPoints.data()};
      if (box.GetRelationship(line) == BinRectangle::kDisjoint) continue;
      // Looking up expected[...] makes an entry even if no vertex is copied, so a line that merely
      // crosses the box is still expected as a hit. The two codes add up to zero for a vertex
      // strictly inside.
      std::copy_if(
          line.begin(), line.end(), std::back_inserter(expected[vIds[nLine]]),
          [&](BinPoint point) { return box.GetPositionCode(point) + box.OnBoxEdge2(point) == 0; });
    }

    // Clipping adds points at the border, or as near to it as the stored fractions can say.
    const BinRectangle inner(box.m_ptMin.m_nX + 2, box.m_ptMin.m_nY + 2, box.m_ptMax.m_nX - 2,
                             box.m_ptMax.m_nY - 2);
    std::map<FeatureId, Points> found;
    for (ResultSet results = QueryBox(reader, "Thing", box); results.Next(true);) {
      // This makes an entry for each hit too, so comparing the maps checks the ids along with the
      // vertices. Order and number matter: a vertex shared by two pieces has to come back once.
      Points& vInside = found[CurrentId(results)];
      for (const Points& vPart : CurrentParts(results, true)) {
        std::copy_if(vPart.begin(), vPart.end(), std::back_inserter(vInside),
                     [&](BinPoint point) { return inner.Contains(point); });
      }
    }
    ASSERT_EQ(found, expected) << i;
  }
}

TEST_P(BruteForce, ClipsTheAreasThatMeetARectangle) {
  const std::vector<Area> vAreas = ManyAreas();
  const Ids vIds = AddAreas(m_map, SetOptions(), vAreas);
  VeskReader& reader = Open();

  for (int i = 0; i < kQueries; ++i) {
    const BinRectangle box = AnyBox();
    std::map<FeatureId, Rings> clipped;
    for (ResultSet results = QueryBox(reader, "Thing", box); results.Next(true);) {
      // emplace reports false for an id that is already there, so an area returned twice for one
      // query fails the test.
      ASSERT_TRUE(clipped.emplace(CurrentId(results), CurrentRings(results, true)).second) << i;
    }
    for (size_t nArea = 0; nArea < vAreas.size(); ++nArea) {
      const Rings& vRings = vAreas[nArea].m_vRings;
      if (!box.IsOverlap(BoundsOf(vRings[0]))) {
        ASSERT_EQ(clipped.count(vIds[nArea]), 0u) << i;
        continue;
      }
      // An area may overlap the box with its bounds alone and be absent from the hits. The lookup
      // then yields no rings, Covers is false everywhere, and the check below holds if the area
      // covers none of the points either.
      const Rings& vClipped = clipped[vIds[nArea]];
      for (const Points& vRing : vClipped) {
        for (const BinPoint& point : vRing) ASSERT_TRUE(box.Contains(point)) << i;
      }
      for (const BinPoint& point : Many(20, [&] { return PointIn(box); })) {
        ASSERT_TRUE(Covers(vClipped, point) == Covers(vRings, point) ||
                    IsNearOutline(vRings, point) || box.OnBoxEdge2(point) != 0)
            << "query " << i << ", area " << nArea;
      }
    }
  }
}

TEST_P(BruteForce, FindsTheAreasThatContainAPoint) {
  const std::vector<Area> vAreas = ManyAreas();
  const Ids vIds = AddAreas(m_map, SetOptions(), vAreas);
  VeskReader& reader = Open();

  for (int i = 0; i < 5 * kQueries; ++i) {
    // Every other point is in or about a small hole.
    const Points& vHole = vAreas[i / 2 % vAreas.size()].m_vRings.back();
    // The 300 rounds go through the 30 areas in pairs, so each small hole gets five points. Its
    // bounds are wider than the ring, so some of them fall beside the hole.
    const BinPoint point = i % 2 ? AnyPoint() : PointIn(BoundsOf(vHole));
    const auto isNear = [&](const Area& area) { return IsNearOutline(area.m_vRings, point); };
    // One outline nearby is enough to drop the point, since all areas are compared at once.
    if (std::any_of(vAreas.begin(), vAreas.end(), isNear)) continue;
    ASSERT_EQ(Sorted(FindContaining(reader, "Thing", point)),
              Select(vIds, vAreas, [&](const Area& area) { return Covers(area.m_vRings, point); }))
        << i;
  }
}

std::string CaseName(const testing::TestParamInfo<BruteForce::ParamType>& info) {
  const char* const aszCaches[] = {"NoCaches", "TinyCaches", "LargeCaches"};
  // The last parameter of Combine varies fastest, so indices 0 to 2 are the one-level index with
  // each cache size. Index 4 is not below 3 and leaves the remainder 1, which makes
  // TwoLevelTinyCaches. The names go by position and have to follow the order of the values below.
  return (info.index < 3 ? "OneLevel" : "TwoLevel") + std::string(aszCaches[info.index % 3]);
}

INSTANTIATE_TEST_SUITE_P(Queries, BruteForce,
                         testing::Combine(testing::Values<uint32_t>(SpatialIndex::kOneLevel,
                                                                    SpatialIndex::kTwoLevel),
                                          testing::Values(kNoCaches, kTinyCaches, kLargeCaches)),
                         CaseName);

}  // namespace
}  // namespace test
