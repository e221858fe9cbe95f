/*
 * Checks how a spatial key generator divides a coverage into nested quadrants, and how it maps
 * points, boxes and corridors to keys and back. Keys are numbered children first, so a cell's key
 * comes after those of its subtree: with levels 0 to 2, the leaves and quadrants take 0 to 19 and
 * the root is 20. Helpers build a generator from a coverage, a level range and a margin, look up
 * cells and collect key ranges, which the tests compare with worked values or random probes.
 * Generators are const here; the state of a nearest-first search stays with the caller.
 */
#include "engine/key/spatial_key_generator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <thread>

#include "common/geometry/bin_band_hull.h"
#include "common/geometry/bin_rectangle.h"
#include "engine/key/map_coordinates.h"

namespace {

using Ranges = std::vector<SpatialKeyRange>;

constexpr int kDegree = 1'000'000;
constexpr int kNoLimit = SpatialKeyGenerator::kNoLevelLimit;
// So close to the equator that the key box is the coverage itself.
constexpr BinRectangle kSquare(0, 0, 1024, 1024);
constexpr BinRectangle kWorld(-180 * kDegree, -90 * kDegree, 180 * kDegree, 90 * kDegree);

SpatialKeyGenerator Generator(const BinRectangle& coverage, int nShallowest, int nDeepest,
                              float fMargin = 0) {
  return {BoxOf(coverage), nShallowest, nDeepest, fMargin, false};
}

// With bExact the bare quadrant comes back, without it the quadrant grown by the margin. A failed
// lookup is reported here but does not stop the calling test.
BinRectangle CellOf(const SpatialKeyGenerator& generator, SpatialKey key, bool bExact = true) {
  BinRectangle cell;
  unsigned nLevel = 0;
  EXPECT_TRUE(generator.QueryQuadcell(key, cell.m_ptMin, cell.m_ptMax, nLevel, bExact, kNoLimit));
  return cell;
}

template <class Shape>
Ranges RangesOf(const SpatialKeyGenerator& generator, const Shape& shape) {
  Ranges vRanges;
  generator.QueryKeys(shape, vRanges);
  return vRanges;
}

bool Holds(const Ranges& vRanges, SpatialKey key) {
  return std::any_of(vRanges.begin(), vRanges.end(), [key](const SpatialKeyRange& range) {
    return range.first <= key && key <= range.last;
  });
}

// A degree of longitude shrinks with the cosine of the latitude, so at 60 degrees two degrees east
// are as long as one north. The first coverage is therefore square already; the second is 6
// degrees wide, worth 3 of latitude, and grows north to 62.5; the third is 4 high and grows east
// to 8. With level 0 alone, key 0 is the root.
TEST(SpatialKeyGenerator, MakesTheKeySpaceSquareOnTheGround) {
  const struct {
    BinRectangle m_coverage;
    BinRectangle m_root;
  } cases[] = {
      {{0, 59'500'000, 2 * kDegree, 60'500'000}, {0, 59'500'000, 2 * kDegree, 60'500'000}},
      {{0, 59'500'000, 6 * kDegree, 60'500'000}, {0, 59'500'000, 6 * kDegree, 62'500'000}},
      {{0, 58 * kDegree, kDegree, 62 * kDegree}, {0, 58 * kDegree, 8 * kDegree, 62 * kDegree}},
      // Across the equator the larger part counts: 70 degrees / cos 30.
      {{0, -60 * kDegree, kDegree, 10 * kDegree}, {0, -60 * kDegree, 80'829'038, 10 * kDegree}},
  };
  for (const auto& c : cases) EXPECT_EQ(CellOf(Generator(c.m_coverage, 0, 0), 0), c.m_root);
}

TEST(SpatialKeyGenerator, KeysAnObjectByTheDeepestCellThatHoldsIt) {
  const auto generator = Generator(kSquare, 0, 2);
  EXPECT_EQ(generator.IndexKey(BinPoint(1, 1023)), 0U);
  // The far edges belong to the coverage: the corner goes to the last leaf, 20 - 2 = 18, and one
  // unit further east there is no key.
  EXPECT_EQ(generator.IndexKey(BinPoint(1024, 1024)), 18U);
  EXPECT_EQ(generator.IndexKey(BinPoint(1025, 1024)), kNoSpatialKey);
  // The south-west quadrant, key 9, ends at 512. A box that ends at 500 fits into it, one that
  // ends at 520 falls back to the root, and without level 0 there is no root to fall back on.
  EXPECT_EQ(generator.IndexKey(BinRectangle(10, 10, 500, 500)), 9U);
  EXPECT_EQ(generator.IndexKey(BinRectangle(10, 10, 520, 500)), 20U);
  EXPECT_EQ(generator.IndexKey(BinRectangle(10, 10, 1030, 500)), kNoSpatialKey);
  EXPECT_EQ(Generator(kSquare, 1, 2).IndexKey(BinRectangle(10, 10, 520, 500)), kNoSpatialKey);

  // The margin is a share of the cell's own size: 0.125 * 512 = 64 on each side, so quadrant 9
  // reaches 576 and can take the box that ends at 520.
  const auto withMargin = Generator(kSquare, 0, 2, 0.125F);
  EXPECT_EQ(withMargin.IndexKey(BinRectangle(10, 10, 520, 500)), 9U);
  EXPECT_EQ(CellOf(withMargin, 9, false), BinRectangle(-64, -64, 576, 576));
}

TEST(SpatialKeyGenerator, WorksAcrossThe180thMeridian) {
  // A west edge greater than the east edge makes the coverage run over the meridian. It is 20
  // degrees wide, so the two columns of level 1 meet exactly at 180.
  const auto generator = Generator({170 * kDegree, -kDegree, -170 * kDegree, kDegree}, 0, 1);
  EXPECT_EQ(generator.IndexKey(BinPoint(0, 0)), kNoSpatialKey);
  const BinRectangle west = CellOf(generator, generator.IndexKey(BinPoint(175 * kDegree, 0)));
  const BinRectangle east = CellOf(generator, generator.IndexKey(BinPoint(-175 * kDegree, 0)));
  EXPECT_EQ(west.m_ptMin.m_nX, 170 * kDegree);
  EXPECT_EQ(west.m_ptMax.m_nX, 180 * kDegree);
  EXPECT_EQ(east.m_ptMin.m_nX, -180 * kDegree);
  EXPECT_EQ(east.m_ptMax.m_nX, -170 * kDegree);
}

TEST(SpatialKeyGenerator, NamesTheCellsOfTheTiledWorldAsMapTiles) {
  const SpatialKeyGenerator generator(BoxOf(kWorld), 0, 10, -1, true);
  // Longitude 13.4 falls into column (13.4 + 180) / 360 * 1024 = 550.1 of level 10.
  const SpatialKey key = generator.IndexKey(BinPoint(13'400'000, 52'500'000));
  GlobalCellId id;
  ASSERT_TRUE(generator.QueryGlobalCellId(key, id, kNoLimit));
  EXPECT_EQ(id, GlobalCellId(550, 335, 10));
  // Limit 3 gives the ancestor at level 4, six levels up: 550 / 64 and 335 / 64 round down to 8
  // and 5.
  ASSERT_TRUE(generator.QueryGlobalCellId(key, id, 3));
  EXPECT_EQ(id, GlobalCellId(8, 5, 4));
  EXPECT_FALSE(generator.QueryGlobalCellId(kUnkeyedFeatureKey, id, kNoLimit));
  // Levels 0 to 10 have (4^11 - 1) / 3 keys, and the root is the last of them. It ends at 85.05
  // degrees, where the square Mercator map does, although the coverage goes on to the poles.
  EXPECT_EQ(CellOf(generator, (1 << 22) / 3 - 1, false),
            BinRectangle(-180 * kDegree, -85'051'120, 180 * kDegree, 85'051'120));

  // A key space that is not tiled still answers true, but with an id that is not valid, so the
  // return value alone does not tell the two apart.
  ASSERT_TRUE(Generator(kSquare, 0, 2).QueryGlobalCellId(0, id, kNoLimit));
  EXPECT_FALSE(id.IsValidId());
}

TEST(SpatialKeyGenerator, RectangleRangesHoldEveryFeatureThatTheyTouch) {
  std::mt19937 random(1);
  // On a grid, so that features and queries often lie on cell edges, or have no width.
  const auto randomBox = [&](unsigned nSteps) {
    const int nX = 32 * static_cast<int>(random() % 33);
    const int nY = 32 * static_cast<int>(random() % 33);
    // A leaf of level 6 is 16 wide, so multiples of 32 are cell edges. Without the clamp to 1024 a
    // box could leave the coverage and get no ranges.
    return BinRectangle(nX, nY, std::min<int>(nX + 32 * (random() % nSteps), 1024),
                        std::min<int>(nY + 32 * (random() % nSteps), 1024));
  };
  for (const float fMargin : {0.0F, 0.25F}) {
    const auto generator = Generator(kSquare, 0, 6, fMargin);
    for (int nQuery = 0; nQuery < 200; ++nQuery) {
      const BinRectangle query = randomBox(nQuery % 2 == 0 ? 2 : 12);
      const Ranges vRanges = RangesOf(generator, query);
      for (size_t i = 1; i < vRanges.size(); ++i) {
        // Ranges have to be sorted and merged where they adjoin: {0, 2} and {3, 5} would fail, {0,
        // 5} would not.
        ASSERT_GT(vRanges[i].first, vRanges[i - 1].last + 1);
      }
      for (const BinPoint& corner : {query.m_ptMin, query.m_ptMax}) {
        ASSERT_TRUE(Holds(vRanges, generator.IndexKey(corner)));
      }
      // At least 324 units away from the query: x = 100 moves to 800 while the box ends by 452,
      // and x = 400 wraps to 76. This catches an answer that simply returns the whole key space.
      const BinPoint distant((query.m_ptMin.m_nX + 700) % 1024, query.m_ptMin.m_nY);
      ASSERT_FALSE(Holds(vRanges, generator.IndexKey(distant)));
    }
  }
}

TEST(SpatialKeyGenerator, AppendsRangesAndRefusesShapesThatLeaveTheCoverage) {
  const auto generator = Generator(kSquare, 0, 2);
  Ranges vRanges = {{0, 2}};
  // The first box passes the east edge by one unit and the point lies one unit west, so neither
  // adds a range. The last box is a mere point and adds its leaf 0 and the cells above it, 4 and
  // 20. The {0, 2} from before is neither cleared nor merged.
  generator.QueryKeys(BinRectangle(0, 0, 1025, 10), vRanges);
  generator.QueryKeys(KeyLib::PointLL(-1, 5), vRanges);
  generator.QueryKeys(BinRectangle(1, 1023, 1, 1023), vRanges);
  EXPECT_EQ(vRanges, (Ranges{{0, 2}, {0, 0}, {4, 4}, {20, 20}}));
}

TEST(SpatialKeyGenerator, CorridorReachesHalfItsWidthToEachSide) {
  const auto generator = Generator({0, 59 * kDegree, 2 * kDegree, 61 * kDegree}, 0, 14);
  BinBandHull hull{2000, {{kDegree, 60 * kDegree}, {kDegree + 2000, 60 * kDegree}}};
  const Ranges vRanges = RangesOf(generator, hull);
  const auto reaches = [&](int nEast, int nNorth) {
    return Holds(vRanges, generator.IndexKey(BinPoint(kDegree + nEast, 60 * kDegree + nNorth)));
  };
  // Half of 2000 m is 1000 m, about 8983 units of latitude at 0.1113 m each. At 60 degrees a unit
  // of longitude is half as long, so the reach west of the line's end is about 17966.
  EXPECT_TRUE(reaches(0, 8900));
  EXPECT_FALSE(reaches(0, 9500));
  EXPECT_TRUE(reaches(-17900, 0));
  EXPECT_FALSE(reaches(-19000, 0));

  // A boundless width takes in the whole key space as one range, while a line of one point gets
  // nothing.
  hull.m_dHalfWidth = 1e300;
  EXPECT_EQ(RangesOf(generator, hull), (Ranges{{0, (1 << 30) / 3 - 1}}));
  hull.m_vPoints.pop_back();
  EXPECT_EQ(RangesOf(generator, hull), Ranges());
}

TEST(SpatialKeyGenerator, HandsOutEveryKeyOnceNearestFirst) {
  const auto generator = Generator({0, 0, kDegree, kDegree}, 1, 3, 0.1F);
  const BinPoint center(310'000, 700'000);
  Ranges vVisited;
  uint64_t nDistance = 0;
  EXPECT_EQ(generator.NextNearestKey(center, vVisited, nDistance), generator.IndexKey(center));

  for (int i = 0; i < 4 + 16 + 64; ++i) {
    const uint64_t nPrevious = nDistance;
    const SpatialKey key = generator.NextNearestKey(center, vVisited, nDistance);
    ASSERT_FALSE(Holds(vVisited, key));
    ASSERT_GE(nDistance, nPrevious);
    const BinRectangle cell = CellOf(generator, key, false);
    const double dPlanar =
        std::hypot(center.m_nX - std::clamp(center.m_nX, cell.m_ptMin.m_nX, cell.m_ptMax.m_nX),
                   center.m_nY - std::clamp(center.m_nY, cell.m_ptMin.m_nY, cell.m_ptMax.m_nY));
    // Metres to the cell with its margin, and 0 from inside it. So close to the equator, one
    // factor of 0.1113 m per unit serves both directions.
    ASSERT_NEAR(nDistance, dPlanar * 0.11131949, 10);
    vVisited.push_back({key, key});
    std::sort(vVisited.begin(), vVisited.end());
  }
  // A search with no keys left sets the distance to its maximum, but a centre outside the coverage
  // leaves it as it was.
  EXPECT_EQ(generator.NextNearestKey(center, vVisited, nDistance), kNoSpatialKey);
  EXPECT_EQ(nDistance, ~uint64_t{0});

  nDistance = 7;
  EXPECT_EQ(generator.NextNearestKey(BinPoint(-1, 5), {}, nDistance), kNoSpatialKey);
  EXPECT_EQ(nDistance, 7U);
}

TEST(SpatialKeyGenerator, CoverageOfOnePointIsNotWalkedCellByCell) {
  const BinPoint point(5, 5);
  const auto generator = Generator({point, point}, 0, 15);
  constexpr SpatialKey kLargest = (SpatialKey{1} << 32) / 3 - 1;
  uint64_t nDistance = 1;
  // Cells without width or height all lie on the point. It goes to the last child on each of 15
  // levels, one key lower each time, and a query there touches the whole tree.
  EXPECT_EQ(generator.IndexKey(point), kLargest - 15);
  EXPECT_EQ(RangesOf(generator, BinRectangle(point, point)), (Ranges{{0, kLargest}}));
  EXPECT_EQ(generator.NextNearestKey(point, {}, nDistance), 0U);
}

TEST(SpatialKeyGenerator, NonsenseParametersFindNothing) {
  constexpr int kMin = std::numeric_limits<int>::min();
  constexpr int kMax = std::numeric_limits<int>::max();
  // In turn: levels the wrong way round, a deepest level below 0, two beyond the limit of 15, a
  // huge and a NaN margin, south above north, and coordinates off the globe.
  const SpatialKeyGenerator generators[] = {
      Generator(kSquare, 3, 2),
      Generator(kSquare, kMin, -1),
      Generator(kSquare, 0, kMax),
      Generator(kSquare, 0, 16),
      Generator(kSquare, 0, 15, 1e9F),
      Generator(kSquare, 0, 15, std::nanf("")),
      Generator({0, 10, 1024, 0}, 0, 15),
      Generator({kMin, kMin, kMax, kMax}, 0, 15),
      Generator({0, 0, 1024, 300 * kDegree}, 0, 15),
  };
  for (const SpatialKeyGenerator& generator : generators) {
    BinPoint point(5, 5);
    unsigned nLevel = 0;
    uint64_t nDistance = 0;
    EXPECT_FALSE(generator.IsValid());
    EXPECT_EQ(generator.IndexKey(point), kNoSpatialKey);
    EXPECT_EQ(RangesOf(generator, BinRectangle(1, 1, 9, 9)), Ranges());
    EXPECT_EQ(generator.NextNearestKey(point, {}, nDistance), kNoSpatialKey);
    EXPECT_FALSE(generator.QueryQuadcell(0, point, point, nLevel, false, kNoLimit));
  }
}

TEST(SpatialKeyGenerator, ExtremeKeySpacesAndShapesStayInRange) {
  constexpr int kMin = std::numeric_limits<int>::min();
  constexpr int kMax = std::numeric_limits<int>::max();
  const BinRectangle coverages[] = {kWorld,
                                    {0, 90 * kDegree, kDegree, 90 * kDegree},
                                    {0, 89 * kDegree, 0, 90'999'998},
                                    {360 * kDegree, 0, -360 * kDegree, 1}};
  for (const BinRectangle& coverage : coverages) {
    // A shallowest level far below 0 is accepted as long as the deepest one is in range. Several
    // calls below have their results ignored, as it is enough that they return.
    const auto generator = Generator(coverage, kMin, 6, 16);
    ASSERT_TRUE(generator.IsValid());
    uint64_t nDistance = 0;
    CellOf(generator, 0, false);
    RangesOf(generator, coverage);
    RangesOf(generator, BinRectangle(kMin, coverage.m_ptMin.m_nY, kMax, coverage.m_ptMax.m_nY));
    RangesOf(generator, BinBandHull{std::nan(""), {{kMin, kMin}, {kMax, kMax}, {kMin, kMax}}});
    generator.NextNearestKey(coverage.m_ptMin, {}, nDistance);
    EXPECT_EQ(generator.NextNearestKey(BinPoint(kMax, kMin), {}, nDistance), kNoSpatialKey);
  }
}

TEST(SpatialKeyGeneratorThreads, IsSharedBetweenReaders) {
  const auto generator = Generator(kSquare, 0, 8, 0.1F);
  const auto search = [&] {
    for (int n = 0; n < 1000; n += 10) {
      const SpatialKey key = generator.IndexKey(BinPoint(n, n));
      EXPECT_TRUE(CellOf(generator, key, false).Contains(BinPoint(n, n)));
      EXPECT_TRUE(Holds(RangesOf(generator, BinRectangle(n, n, n + 9, n + 9)), key));
    }
  };
  std::thread other(search);
  search();
  // The thread uses the generator by reference, so it has to end before this function does.
  other.join();
}

TEST(SpatialKey, DifferencesWrapOrAreAbsolute) {
  EXPECT_EQ(SpatialKeyDiff(5, 9), ~SpatialKey{3});
  EXPECT_EQ(SpatialKeyAbsDiff(5, 9), 4U);
  EXPECT_EQ(SpatialKeyAbsDiff(9, 5), 4U);
}

TEST(GlobalCellId, KnowsItsParentAndChildren) {
  GlobalCellId children[4];
  ASSERT_TRUE(GlobalCellId(3, 5, 17).GetChildCellIds(children));
  EXPECT_EQ(children[1], GlobalCellId(7, 10, 18));
  EXPECT_EQ(children[2], GlobalCellId(6, 11, 18));
  EXPECT_EQ(children[3].GetParentId(), GlobalCellId(3, 5, 17));
  // The two limits differ: a cell of level 17 still has children, although IsValidId already
  // refuses that level.
  EXPECT_FALSE(GlobalCellId(3, 5, 18).GetChildCellIds(children));
  EXPECT_TRUE(GlobalCellId(3, 5, 16).IsValidId());
  EXPECT_FALSE(GlobalCellId(3, 5, 17).IsValidId());
  EXPECT_EQ(GlobalCellId(0, 0, 0).GetParentId(), GlobalCellId());
}

}  // namespace
