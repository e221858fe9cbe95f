#include "engine/search/nearest_cells.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <vector>

#include "common/geometry/bin_segment.h"
#include "engine/key/map_coordinates.h"

namespace {

constexpr int kDegree = 1'000'000;

// Map tiles stop at 85.05 degrees, short of the coverage. The features beyond are keyed on the
// tiles' edge, and no cell may be handed out with a bound beyond the distance of one it keys. A
// search hands out the same cells with the same bounds whatever it is looking for, so one search
// from each centre serves all of its features: every bound up to that of a feature's cell counts.
TEST(NearestCells, BoundNoFeatureOfATiledCoverageThatReachesPastTheTiles) {
  const SpatialKeyGenerator generator(
      BoxOf({-180 * kDegree, -89'900'000, 180 * kDegree, -70 * kDegree}), 0, 6, -1, true);
  std::mt19937 random(1);
  std::uniform_int_distribution<int32_t> lon(-180 * kDegree, 180 * kDegree);
  std::uniform_int_distribution<int32_t> lat(-89'900'000, -80 * kDegree);
  const BinPoint aCenters[] = {{-38'712'249, -87'597'000},
                               {0, -89'900'000},
                               {170 * kDegree, -75 * kDegree},
                               {10 * kDegree, -60 * kDegree}};
  for (const BinPoint& center : aCenters) {
    std::vector<BinPoint> vFeatures;
    std::set<SpatialKey> unseen;
    for (int i = 0; i < 40; ++i) {
      const BinPoint feature(lon(random), lat(random));
      const SpatialKey nKey = generator.IndexKey(feature);
      ASSERT_NE(nKey, kNoSpatialKey) << feature.m_nX << ' ' << feature.m_nY;
      vFeatures.push_back(feature);
      unseen.insert(nKey);
    }

    // The highest bound handed out up to and with each cell.
    std::map<SpatialKey, uint64_t> highestBoundUpTo;
    const NearestCells cells(generator, center);
    KeyRanges vSearched;
    uint64_t nBound = 0;
    uint64_t nHighest = 0;
    SpatialKey nNext = kNoSpatialKey;
    while (!unseen.empty() && (nNext = cells.Next(vSearched, nBound)) != kNoSpatialKey) {
      nHighest = std::max(nHighest, nBound);
      highestBoundUpTo[nNext] = nHighest;
      unseen.erase(nNext);
      AddRange(vSearched, {nNext, nNext});
    }

    for (const BinPoint& feature : vFeatures) {
      const auto itFound = highestBoundUpTo.find(generator.IndexKey(feature));
      ASSERT_NE(itFound, highestBoundUpTo.end()) << feature.m_nX << ' ' << feature.m_nY;
      EXPECT_LE(itFound->second, BinSegment(center, feature).EarthDist())
          << feature.m_nX << ' ' << feature.m_nY;
    }
  }
}

// How many cells a search hands out before its bound passes a distance.
size_t CellsBefore(const SpatialKeyGenerator& generator, const BinPoint& center, uint64_t nMeters) {
  const NearestCells cells(generator, center);
  KeyRanges vSearched;
  uint64_t nBound = 0;
  size_t nCount = 0;
  for (SpatialKey nKey = cells.Next(vSearched, nBound); nKey != kNoSpatialKey && nBound <= nMeters;
       nKey = cells.Next(vSearched, nBound)) {
    AddRange(vSearched, {nKey, nKey});
    ++nCount;
  }
  return nCount;
}

// Only what lies nearer a pole than the tiles reach is keyed elsewhere than where it lies: far from
// there a tiled set that reaches the pole costs a search no more cells than one that stops short.
TEST(NearestCells, CostNoMoreCellsFarFromWhatTheTilesDoNotReach) {
  const BinPoint center(10 * kDegree, 40 * kDegree);
  const auto tiled = [](int32_t nSouth) {
    return SpatialKeyGenerator(BoxOf({-180 * kDegree, nSouth, 180 * kDegree, 80 * kDegree}), 0, 12,
                               -1, true);
  };
  const size_t nShort = CellsBefore(tiled(-80 * kDegree), center, 2000);
  EXPECT_LT(nShort, 40u);
  EXPECT_EQ(CellsBefore(tiled(-90 * kDegree), center, 2000), nShort);
}

}  // namespace
