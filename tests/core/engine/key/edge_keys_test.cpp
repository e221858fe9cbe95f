// Features on the edges of a coverage. Squaring the key space rounds its east edge, which may fall
// a few units short of the coverage's, and a tiled key space stops short of the poles; what lies in
// the coverage gets keys all the same, and the searches find it.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "common/geometry/bin_rectangle.h"
#include "engine/key/map_coordinates.h"
#include "engine/key/partial_shapes.h"
#include "engine/key/spatial_key_generator.h"

namespace {

using Ranges = std::vector<SpatialKeyRange>;
using Points = std::vector<BinPoint>;

// Coordinates count millionths of a degree, so 180 degrees is 180,000,000 and fits an int32_t.
constexpr int kDegree = 1'000'000;
constexpr int kNoLimit = SpatialKeyGenerator::kNoLevelLimit;
constexpr float kMargins[] = {0, 0.25F};

bool Holds(const Ranges& vRanges, SpatialKey key) {
  return std::any_of(vRanges.begin(), vRanges.end(), [key](const SpatialKeyRange& range) {
    return range.first <= key && key <= range.last;
  });
}

// Both limits can be drawn. The seeded engine gives the same numbers on each platform, but the
// distribution may map them differently, so a failing case can vary with the standard library.
int32_t Between(std::mt19937& random, int32_t nMin, int32_t nMax) {
  return std::uniform_int_distribution<int32_t>(nMin, nMax)(random);
}

BinRectangle CoverageOf(const SpatialKeyGenerator& generator) {
  const KeyLib::BoxA& box = generator.GetCoverageBox();
  return {box.Sw().Lon(), box.Sw().Lat(), box.Ne().Lon(), box.Ne().Lat()};
}

// Wide for its height, so that squaring rounds its width, at any latitude.
BinRectangle RandomWideCoverage(std::mt19937& random) {
  // Width is at least one degree and height at most one, and the east edge reaches 170 degrees at
  // the furthest, so no coverage crosses the 180th meridian.
  const BinPoint sw(Between(random, -179 * kDegree, 100 * kDegree),
                    Between(random, -88 * kDegree, 80 * kDegree));
  return {sw.m_nX, sw.m_nY, sw.m_nX + Between(random, kDegree, 70 * kDegree),
          std::min(sw.m_nY + Between(random, 1000, kDegree), 89 * kDegree)};
}

// A point of each edge and each corner.
Points OnTheEdges(std::mt19937& random, const BinRectangle& box) {
  const int32_t nX = Between(random, box.m_ptMin.m_nX, box.m_ptMax.m_nX);
  const int32_t nY = Between(random, box.m_ptMin.m_nY, box.m_ptMax.m_nY);
  // The order matters: the test of boxes takes entries 0 to 3 as the points on the east, west,
  // north and south edge.
  return {{box.m_ptMax.m_nX, nY},
          {box.m_ptMin.m_nX, nY},
          {nX, box.m_ptMax.m_nY},
          {nX, box.m_ptMin.m_nY},
          box.m_ptMax,
          box.m_ptMin,
          {box.m_ptMax.m_nX, box.m_ptMin.m_nY}};
}

template <class Shape>
Ranges RangesOf(const SpatialKeyGenerator& generator, const Shape& shape) {
  Ranges vRanges;
  generator.QueryKeys(shape, vRanges);
  return vRanges;
}

// The part of a box that lies in the coverage.
BinRectangle InCoverage(const SpatialKeyGenerator& generator, const BinRectangle& box) {
  // A box that reaches over an edge shrinks to what lies inside; one that starts on the east edge
  // becomes a box without width there, not an inverted one.
  const BinRectangle coverage = CoverageOf(generator);
  return {std::max(box.m_ptMin.m_nX, coverage.m_ptMin.m_nX),
          std::max(box.m_ptMin.m_nY, coverage.m_ptMin.m_nY),
          std::min(box.m_ptMax.m_nX, coverage.m_ptMax.m_nX),
          std::min(box.m_ptMax.m_nY, coverage.m_ptMax.m_nY)};
}

// The ranges of the point, and of boxes that hold it or touch it from either side, hold the key.
bool IsFound(const SpatialKeyGenerator& generator, const BinPoint& point, SpatialKey key) {
  // A point without a key counts as lost at once. The search here uses a box of no size at the
  // point itself.
  if (key == kNoSpatialKey || !Holds(RangesOf(generator, BinRectangle(point, point)), key)) {
    return false;
  }
  // One box has the point as its north-east corner, the other as its south-west corner, so the
  // search must include cells that it merely touches.
  const BinRectangle boxes[] = {{point.m_nX - 40, point.m_nY - 40, point.m_nX, point.m_nY},
                                {point.m_nX, point.m_nY, point.m_nX + 40, point.m_nY + 40}};
  return std::all_of(std::begin(boxes), std::end(boxes), [&](const BinRectangle& box) {
    return Holds(RangesOf(generator, InCoverage(generator, box)), key);
  });
}

TEST(EdgeKeys, PointsOnTheEdgesOfRandomCoveragesAreKeyedAndFound) {
  std::mt19937 random(1);
  for (const float fMargin : kMargins) {
    int nLost = 0;
    for (int i = 0; i < 2000; ++i) {
      const BinRectangle coverage = RandomWideCoverage(random);
      const SpatialKeyGenerator generator(BoxOf(coverage), random() % 3, Between(random, 4, 15),
                                          fMargin, false);
      for (const BinPoint& point : OnTheEdges(random, coverage)) {
        // Seven points for each of 2000 coverages make the 14000 of the message; counting the lost
        // ones gives one failure per margin instead of thousands.
        nLost += !IsFound(generator, point, generator.IndexKey(point));
      }
    }
    EXPECT_EQ(nLost, 0) << "of 14000 with margin " << fMargin;
  }
}

TEST(EdgeKeys, BoxesWithoutWidthOrHeightOnTheEdgesAreKeyedAndFound) {
  std::mt19937 random(2);
  for (const float fMargin : kMargins) {
    int nLost = 0;
    for (int i = 0; i < 500; ++i) {
      const BinRectangle coverage = RandomWideCoverage(random);
      const SpatialKeyGenerator generator(BoxOf(coverage), 0, Between(random, 4, 15), fMargin,
                                          false);
      const Points vEdges = OnTheEdges(random, coverage);
      // Along the east, west, north and south edge, and a point on each edge.
      const BinRectangle boxes[] = {
          {vEdges[0].m_nX, coverage.m_ptMin.m_nY, vEdges[0].m_nX, vEdges[0].m_nY},
          {vEdges[1].m_nX, vEdges[1].m_nY, vEdges[1].m_nX, coverage.m_ptMax.m_nY},
          {vEdges[2].m_nX, vEdges[2].m_nY, coverage.m_ptMax.m_nX, vEdges[2].m_nY},
          {coverage.m_ptMin.m_nX, vEdges[3].m_nY, vEdges[3].m_nX, vEdges[3].m_nY},
          {vEdges[0], vEdges[0]},
          {vEdges[2], vEdges[2]},
          {vEdges[3], vEdges[3]}};
      for (const BinRectangle& box : boxes) {
        // The key belongs to the whole box, yet a search round its north-east corner alone must
        // find it, since that corner is part of the box.
        nLost += !IsFound(generator, box.m_ptMax, generator.IndexKey(box));
      }
    }
    EXPECT_EQ(nLost, 0) << "of 3500 with margin " << fMargin;
  }
  // A coverage of one point has neither width nor height and still needs a key space.
  const BinPoint point(5 * kDegree, 5 * kDegree);
  const SpatialKeyGenerator onePoint(BoxOf({point, point}), 0, 15, 0, false);
  EXPECT_TRUE(IsFound(onePoint, point, onePoint.IndexKey(BinRectangle(point, point))));
}

BinRectangle KeySpaceOf(const SpatialKeyGenerator& generator) {
  BinRectangle keySpace;
  unsigned nLevel = 0;
  // The box returned for key 0 with these last two arguments serves as the key space in the checks
  // below; nLevel is only there to be filled.
  EXPECT_TRUE(generator.QueryQuadcell(0, keySpace.m_ptMin, keySpace.m_ptMax, nLevel, true, -1));
  return keySpace;
}

BinPoint MovedInto(const BinRectangle& keySpace, const BinPoint& point) {
  // The key space may fall short of the coverage in the east, south and north, so points are
  // pulled in there. The west side is not adjusted: a point west of the key space stays outside
  // and fails the check.
  return {std::min(point.m_nX, keySpace.m_ptMax.m_nX),
          std::clamp(point.m_nY, keySpace.m_ptMin.m_nY, keySpace.m_ptMax.m_nY)};
}

// Points along every segment lie in the cell of a piece that holds the segment.
int LinesThatLoseCoverage(const SpatialKeyGenerator& generator, const std::vector<Points>& vLines) {
  const BinRectangle keySpace = KeySpaceOf(generator);
  int nLosing = 0;
  for (const Points& vLine : vLines) {
    std::vector<PartialPolyline> vPieces;
    generator.IndexKey(BinPolyline{uint32_t(vLine.size()), vLine.data()}, vPieces);
    std::vector<BinRectangle> vCells(vPieces.size());
    for (size_t j = 0; j < vPieces.size(); ++j) {
      unsigned nLevel = 0;
      generator.QueryQuadcell(vPieces[j].m_key, vCells[j].m_ptMin, vCells[j].m_ptMax, nLevel, false,
                              kNoLimit);
    }
    bool bCovered = true;
    // Comparing i + 1 with the size keeps an empty line from wrapping the unsigned count.
    for (uint32_t i = 0; i + 1 < vLine.size(); ++i) {
      // Steps of 0.125 are exact in binary, so the loop reaches 1 and tests nine points, both ends
      // included.
      for (double dShare = 0; dShare <= 1; dShare += 0.125) {
        const BinPoint along = MovedInto(
            keySpace,
            {static_cast<int32_t>(vLine[i].m_nX + dShare * (vLine[i + 1].m_nX - vLine[i].m_nX)),
             static_cast<int32_t>(vLine[i].m_nY + dShare * (vLine[i + 1].m_nY - vLine[i].m_nY))});
        bool bHeld = false;
        for (size_t j = 0; j < vPieces.size(); ++j) {
          // Segment i joins points i and i + 1, and a piece includes its end point, so a piece
          // from 2 to 4 holds segments 2 and 3. Different samples of one segment may lie in
          // different pieces, as long as each lies in one.
          bHeld |= vPieces[j].m_nBegin <= i && i < vPieces[j].m_nEnd && vCells[j].Contains(along);
        }
        bCovered &= bHeld;
      }
    }
    nLosing += !bCovered;
  }
  return nLosing;
}

TEST(EdgeKeys, LinesReachingTheEdgesKeepEveryPiece) {
  const BinRectangle coverage(10 * kDegree, 50 * kDegree, 12 * kDegree, 51 * kDegree);
  std::mt19937 random(3);
  std::vector<Points> vLines(100);
  for (Points& vLine : vLines) {
    vLine.resize(Between(random, 2, 8));
    for (BinPoint& point : vLine) {
      // Vertices stay in the eastern half, and about a third are put exactly on the east edge,
      // where rounding could lose them.
      point = {Between(random, 11 * kDegree, coverage.m_ptMax.m_nX),
               Between(random, coverage.m_ptMin.m_nY, coverage.m_ptMax.m_nY)};
      if (random() % 3 == 0) point.m_nX = coverage.m_ptMax.m_nX;
      if (random() % 5 == 0) point.m_nY = coverage.m_ptMin.m_nY;
      if (random() % 5 == 0) point.m_nY = coverage.m_ptMax.m_nY;
    }
  }
  for (const float fMargin : kMargins) {
    for (const int nDeepest : {6, 12}) {
      const SpatialKeyGenerator generator(BoxOf(coverage), 0, nDeepest, fMargin, false);
      EXPECT_EQ(LinesThatLoseCoverage(generator, vLines), 0)
          << "of 100 at level " << nDeepest << " with margin " << fMargin;
    }
  }
}

// The point, moved into the key space, lies in the cell of a piece.
bool IsCovered(const std::vector<PartialPolygon>& vPieces, const BinRectangle& keySpace,
               const BinPoint& point) {
  // Here the cell is the box recorded in the piece itself, whereas lines have theirs looked up by
  // key.
  return std::any_of(vPieces.begin(), vPieces.end(), [&](const PartialPolygon& piece) {
    return BinRectangle(piece.m_ptMin, piece.m_ptMax).Contains(MovedInto(keySpace, point));
  });
}

TEST(EdgeKeys, PolygonsReachingTheEdgesKeepEveryPart) {
  std::mt19937 random(4);
  int nLosing = 0;
  for (int i = 0; i < 300; ++i) {
    const BinRectangle coverage = RandomWideCoverage(random);
    const int nDeepest = Between(random, 4, 12);
    const SpatialKeyGenerator generator(BoxOf(coverage), 0, nDeepest, 0, false);
    const BinRectangle keySpace = KeySpaceOf(generator);
    // Clockwise: up a jagged west side, then down the east edge through a few points. Its many
    // points make the polygon be cut.
    const int32_t nWest = Between(random, coverage.m_ptMin.m_nX, coverage.m_ptMax.m_nX - 100);
    // The distances of 100 keep the ring from collapsing: with at least 100 units over 30 steps,
    // each west point lies above the one before it.
    const int32_t nSouth = Between(random, coverage.m_ptMin.m_nY, coverage.m_ptMax.m_nY - 100);
    const int32_t nNorth = Between(random, nSouth + 100, coverage.m_ptMax.m_nY);
    const int32_t nEast = coverage.m_ptMax.m_nX;
    const auto at = [&](int nStep, int nSteps) {
      return nSouth + static_cast<int32_t>(int64_t{nNorth - nSouth} * nStep / nSteps);
    };
    Points vRing;
    for (int j = 0; j <= 30; ++j) {
      vRing.emplace_back(Between(random, nWest, nWest + (nEast - nWest) / 2), at(j, 30));
    }
    for (int j = 4; j >= 0; --j) vRing.emplace_back(nEast, at(j, 4));
    std::vector<PartialPolygon> vPieces;
    const BinPolygon polygon{vRing.data(), {static_cast<uint32_t>(vRing.size())}};
    // The limit runs from 4 to 11, well below the ring's 36 points. A failed cut counts as a lost
    // polygon even if pieces were stored.
    bool bCovered = generator.IndexKey(polygon, vPieces, 4 + i % 8);
    // These seventeen samples include the five east vertices, since step 4 of 16 equals step 1 of
    // 4.
    for (int j = 0; j <= 16; ++j) bCovered &= IsCovered(vPieces, keySpace, {nEast, at(j, 16)});
    nLosing += !bCovered;
  }
  EXPECT_EQ(nLosing, 0) << "of 300";
}

TEST(EdgeKeys, TiledKeySpaceKeysWhatLiesNearerThePoles) {
  const BinRectangle coverage(-180 * kDegree, -90 * kDegree, 180 * kDegree, -60 * kDegree);
  const SpatialKeyGenerator generator(BoxOf(coverage), 0, 12, -1, true);
  std::mt19937 random(5);
  for (int i = 0; i < 200; ++i) {
    // The points lie on both sides of 85.05 degrees south, where web Mercator tiles end, so some
    // are beyond the tiled key space.
    const BinPoint point(Between(random, -180 * kDegree, 180 * kDegree),
                         Between(random, -90 * kDegree, -84 * kDegree));
    EXPECT_TRUE(IsFound(generator, point, generator.IndexKey(point)))
        << point.m_nX << ' ' << point.m_nY;
  }
  // Five degrees beyond the tiles, in metres.
  EXPECT_NEAR(generator.GetKeyingShift(), 4.94888 * 111319.5, 100);
}

}  // namespace
