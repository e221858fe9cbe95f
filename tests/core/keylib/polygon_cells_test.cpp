#include "keylib/polygon_cells.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <utility>
#include <vector>

#include "keylib/quad_boundary.h"
#include "test_tree.h"

namespace KeyLib {
namespace {

using Ring = std::vector<KeyPoint>;
using test::MakeTree;

keyPolygon PolygonOf(const std::vector<Ring>& vRings) {
  keyPolygon polygon;
  for (const Ring& vRing : vRings) {
    polygon.m_vEntries.insert(polygon.m_vEntries.end(), vRing.begin(), vRing.end());
    polygon.m_vEntries.insert(polygon.m_vEntries.end(), {vRing[0], std::nullopt});
  }
  return polygon;
}

Ring Square(int nMin, int nMax) { return {{nMin, nMin}, {nMin, nMax}, {nMax, nMax}, {nMax, nMin}}; }
Ring Reversed(const Ring& vRing) { return {vRing.rbegin(), vRing.rend()}; }

std::vector<keyPolygonCell> Cut(EnvStruct& handle, const std::vector<Ring>& vRings, size_t nLimit,
                                size_t nMaxCells = kMaxShapeCells) {
  keyCellsForPolygon(handle, PolygonOf(vRings), nLimit, nMaxCells);
  std::vector<keyPolygonCell> vCells;
  while (const keyPolygonCell* pCell = keyNextPolygonCell(handle)) vCells.push_back(*pCell);
  return vCells;
}

// Where the rings cross the line at `dY`, with +1 where they run south and -1 where they run north:
// each row of a grid of points is measured once for all of its points.
using Crossings = std::vector<std::pair<double, int>>;

Crossings CrossingsAt(const std::vector<CellVertex>& vSlots, double dY) {
  Crossings vCrossings;
  for (size_t i = 1; i < vSlots.size(); ++i) {
    const KeyPoint a = vSlots[i - 1].m_point;
    const KeyPoint b = vSlots[i].m_point;
    if (vSlots[i - 1].IsEnd() || vSlots[i].IsEnd() || (a.y > dY) == (b.y > dY)) continue;
    vCrossings.emplace_back(a.x + (dY - a.y) / (b.y - a.y) * (b.x - a.x), b.y < a.y ? 1 : -1);
  }
  return vCrossings;
}

// How often the rings run clockwise round the point (`dX`, the line's y).
int Winding(const Crossings& vCrossings, double dX) {
  int nWinding = 0;
  for (const auto& [dCrossingX, nTurn] : vCrossings) {
    if (dCrossingX > dX) nWinding += nTurn;
  }
  return nWinding;
}

double DistanceToOutline(const std::vector<CellVertex>& vEntries, double dX, double dY) {
  double dNearest = INFINITY;
  for (size_t i = 1; i < vEntries.size(); ++i) {
    if (vEntries[i - 1].IsEnd() || vEntries[i].IsEnd()) continue;
    const double dAx = vEntries[i - 1].m_point.x, dAy = vEntries[i - 1].m_point.y;
    const double dBx = vEntries[i].m_point.x - dAx, dBy = vEntries[i].m_point.y - dAy;
    const double dLength = dBx * dBx + dBy * dBy;
    const double dShare =
        dLength > 0 ? std::clamp(((dX - dAx) * dBx + (dY - dAy) * dBy) / dLength, 0.0, 1.0) : 0;
    dNearest = std::min(dNearest, std::hypot(dAx + dShare * dBx - dX, dAy + dShare * dBy - dY));
  }
  return dNearest;
}

constexpr KeyBox kTreeBox{{0, 0}, {test::kTreeSide, test::kTreeSide}};

// The pieces lie in their cells and cover the polygon once: a grid of points over `area` lies in
// as many pieces as the polygon winds round it. Crossings are rounded on every level, so a point
// within `dTolerance` of the outline may lie in one piece or none, or, where rounding has moved
// the crossings of two sides past each other, in up to `nMostNearOutline`.
void ExpectExactCover(const std::vector<Ring>& vRings, const std::vector<keyPolygonCell>& vCells,
                      const KeyBox& area = kTreeBox, int nSamples = 20, double dTolerance = 3,
                      int nMostNearOutline = 1) {
  const TempPolygonCell whole = polygonToTempPolygonCell(PolygonOf(vRings));
  // Off the grid of any tree, so that no point lies on a cell border.
  const auto sample = [&](int i, int32_t nMin, int64_t nSize) {
    return nMin + (i + 0.4142) * static_cast<double>(nSize) / nSamples;
  };
  std::vector<int> vFound(nSamples * nSamples);
  for (const keyPolygonCell& cell : vCells) {
    ASSERT_TRUE(containedByBox(cell.m_vSlots, cell.m_box));
    for (int j = 0; j < nSamples; ++j) {
      const double dY = sample(j, area.min.y, area.Height());
      if (dY < cell.m_box.min.y || dY > cell.m_box.max.y) continue;
      const Crossings vCrossings = CrossingsAt(cell.m_vSlots, dY);
      for (int i = 0; i < nSamples; ++i) {
        const double dX = sample(i, area.min.x, area.Width());
        if (cell.m_box.min.x <= dX && dX <= cell.m_box.max.x) {
          vFound[i * nSamples + j] += Winding(vCrossings, dX);
        }
      }
    }
  }
  std::vector<Crossings> vRows;
  for (int j = 0; j < nSamples; ++j) {
    vRows.push_back(CrossingsAt(whole.m_vEntries, sample(j, area.min.y, area.Height())));
  }
  for (int i = 0; i < nSamples; ++i) {
    for (int j = 0; j < nSamples; ++j) {
      const double dX = sample(i, area.min.x, area.Width());
      const double dY = sample(j, area.min.y, area.Height());
      const int nFound = vFound[i * nSamples + j];
      if (nFound == Winding(vRows[j], dX)) continue;
      ASSERT_TRUE(nFound >= 0 && nFound <= nMostNearOutline)
          << nFound << " pieces at " << dX << ' ' << dY;
      ASSERT_LE(DistanceToOutline(whole.m_vEntries, dX, dY), dTolerance) << dX << ' ' << dY;
    }
  }
}

TEST(PolygonCells, SmallPolygonGoesWholeToTheDeepestCellThatHoldsIt) {
  for (const int nShallowest : {0, 2}) {
    const auto vCells = Cut(*MakeTree(nShallowest, 3), {Square(10, 200)}, 4);
    ASSERT_EQ(vCells.size(), 1U);
    EXPECT_EQ(vCells[0].m_box.max, (KeyPoint{256, 256}));
    EXPECT_EQ(vCells[0].m_nRingCount, 1U);
    EXPECT_EQ(vCells[0].m_vSlots.size(), 6U);
  }
  EXPECT_EQ(Cut(*MakeTree(3, 3), {Square(10, 200)}, 4).size(), 4U);
}

TEST(PolygonCells, PiecesOfAPolygonOverTheCentreTurnThereAndKeepTheirHoles) {
  const auto vCells = Cut(*MakeTree(0, 1), {Square(100, 900), Reversed(Square(200, 300))}, 4);
  ASSERT_EQ(vCells.size(), 4U);
  for (const keyPolygonCell& cell : vCells) {
    EXPECT_TRUE(std::any_of(cell.m_vSlots.begin(), cell.m_vSlots.end(), [](const CellVertex& slot) {
      return slot.m_nIndex == kCenterIndex && slot.m_point == KeyPoint{512, 512};
    }));
  }
  const keyPolygonCell& southWest = vCells[1];
  EXPECT_EQ(southWest.m_nRingCount, 2U);
  EXPECT_EQ(polygonCellArea({southWest.m_vSlots, southWest.m_nRingCount}), 412 * 412);
}

TEST(PolygonCells, SparsePieceIsDividedHoweverSimple) {
  EXPECT_EQ(Cut(*MakeTree(0, 3, 16), {Square(500, 524)}, 99).size(), 4U);
  EXPECT_EQ(Cut(*MakeTree(0, 3, 16), {Square(50, 974)}, 99).size(), 1U);
}

TEST(PolygonCells, CoverRingsThatRunAlongAndThroughMidlines) {
  const std::vector<Ring> cases[] = {
      {Square(256, 512)},
      {Square(0, 1024), Reversed(Square(256, 512))},
      {{{512, 0}, {0, 512}, {512, 1024}, {1024, 512}}},
      {{{0, 0}, {0, 1024}, {1024, 1024}}},
      {{{0, 0}, {0, 1024}, {900, 1024}, {512, 700}, {512, 300}, {900, 0}}},
      {{{0, 0}, {0, 1024}, {1024, 1024}, {512, 512}, {1024, 0}}},
      {Square(0, 1024), {{512, 200}, {700, 100}, {700, 300}}, {{512, 200}, {300, 300}, {300, 100}}},
      {{{100, 100}, {100, 100}, {100, 900}, {900, 900}, {900, 100}, {100, 100}}},
      {{{1, 1}, {1000, 1001}, {1001, 1001}}},
      // A bay and a sliver whose sides meet the cell's border in one point, as rounding leaves
      // them.
      {{{0, 0}, {0, 1024}, {1024, 1024}, {1024, 520}, {100, 500}, {1024, 520}, {1024, 0}}},
      {{{0, 0}, {0, 1024}, {300, 1024}, {300, 520}, {900, 500}, {300, 520}, {300, 0}}},
  };
  for (const auto& vRings : cases) {
    SCOPED_TRACE(&vRings - cases);
    const auto vCells = Cut(*MakeTree(0, 4), vRings, 2);
    EXPECT_FALSE(vCells.empty());
    ExpectExactCover(vRings, vCells);
  }
  // Pieces of slivers and bays as coarser levels leave them, in the cell whose midlines they meet:
  // the crossings of both sides round to one point, onto the other midline or past each other, and
  // the sides may overlap.
  const struct {
    int nDepth;
    std::vector<Ring> vRings;
    int nMostNearOutline = 1;
  } rounded[] = {
      {5, {{{519, 832}, {541, 848}, {545, 867}, {542, 849}, {576, 873}, {576, 832}}}},
      {5,
       {{{320, 256}, {260, 256}, {271, 287}, {297, 320}, {320, 320}},
        {{297, 320}, {272, 289}, {281, 320}}}},
      {5, {{{832, 505}, {768, 493}, {768, 512}, {832, 512}}, {{768, 493}, {831, 505}, {768, 466}}}},
      {5, {{{768, 222}, {728, 239}, {745, 211}, {725, 240}, {704, 248}, {704, 256}, {768, 256}}}},
      {8,
       {{{736, 576}, {729, 570}, {720, 567}, {720, 576}}, {{720, 567}, {727, 569}, {720, 562}}},
       2},
      {8,
       {{{832, 505}, {816, 502}, {816, 512}, {832, 512}},
        {{816, 502}, {831, 505}, {817, 496}, {816, 496}}},
       2},
      // Overlapping sides of a bay, one of which the cut rounds onto the centre: the north-west
      // child and the south-west one each lie partly inside both rings.
      {8,
       {{{280, 363}, {273, 362}, {279, 368}, {280, 368}}, {{280, 368}, {272, 361}, {272, 368}}},
       2},
      // Rings that overlap in a band along the horizontal midline and leave the north-east child
      // through one point of its border.
      {8,
       {{{840, 596}, {832, 595}, {832, 600}, {840, 600}},
        {{832, 596}, {840, 597}, {840, 592}, {832, 592}}},
       2},
      // Sides of a sliver that cross near its foot already, and whose crossings of the midlines
      // round past each other: a child is entered before it is left, round a stretch that lies
      // inside out.
      {8, {{{717, 736}, {707, 705}, {734, 736}, {706, 704}, {704, 704}, {704, 736}}}},
  };
  for (const auto& row : rounded) {
    SCOPED_TRACE(&row - rounded);
    const auto vCells = Cut(*MakeTree(0, row.nDepth), row.vRings, 2);
    EXPECT_FALSE(vCells.empty());
    KeyBox area{row.vRings[0][0], row.vRings[0][0]};
    for (const Ring& vRing : row.vRings) {
      for (const KeyPoint point : vRing) {
        area = {{std::min(area.min.x, point.x), std::min(area.min.y, point.y)},
                {std::max(area.max.x, point.x), std::max(area.max.y, point.y)}};
      }
    }
    ExpectExactCover(row.vRings, vCells, area, 40, 3, row.nMostNearOutline);
  }
}

// Clockwise, with its points in order round the centre at a random distance from it.
Ring Star(std::mt19937& random, KeyPoint center, int nPoints, int nMinRadius, int nMaxRadius,
          int nGrid = 1) {
  Ring vRing;
  for (int i = 0; i < nPoints; ++i) {
    const double dAngle = 6.283185307 * i / nPoints;
    const double dRadius = nMinRadius + random() % (nMaxRadius - nMinRadius);
    vRing.push_back({center.x + nGrid * int(std::lround(dRadius * std::sin(dAngle) / nGrid)),
                     center.y + nGrid * int(std::lround(dRadius * std::cos(dAngle) / nGrid))});
  }
  return vRing;
}

KeyPoint Along(KeyPoint from, double dShareX, double dShareY, KeyPoint to) {
  return {from.x + int(std::lround(dShareX * (to.x - from.x))),
          from.y + int(std::lround(dShareY * (to.y - from.y)))};
}

// Cuts into every other edge of the star a bay that runs in towards the centre, though not within
// `nKeepOut` of it, or a sliver that runs out to at most `nReach` from it. Either is a few units
// wide at the edge and ends in a point, and lies along the line through the centre.
Ring WithInlets(std::mt19937& random, const Ring& vStar, KeyPoint center, int nKeepOut,
                int nReach) {
  Ring vRing;
  for (size_t i = 0; i < vStar.size(); ++i) {
    const KeyPoint from = vStar[i];
    const KeyPoint to = vStar[(i + 1) % vStar.size()];
    vRing.push_back(from);
    const double dShare = 0.2 + 0.4 * (random() % 100) / 100;
    const KeyPoint mouth = Along(from, dShare, dShare, to);
    const double dEdge = std::hypot(to.x - from.x, to.y - from.y);
    const double dWidth = (1 + random() % 6) / dEdge;
    const KeyPoint shore = Along(mouth, dWidth, dWidth, to);
    const double dRadius = std::hypot(mouth.x - center.x, mouth.y - center.y);
    const double dTip = random() % 2 == 0 ? nKeepOut + random() % int(dRadius - nKeepOut)
                                          : dRadius + random() % int(nReach - dRadius);
    if (i % 2 == 1 || shore == mouth) continue;
    vRing.insert(vRing.end(), {mouth, Along(center, dTip / dRadius, dTip / dRadius, mouth), shore});
  }
  return vRing;
}

int64_t Turn(KeyPoint a, KeyPoint b, KeyPoint c) {
  return int64_t{b.x - a.x} * (c.y - a.y) - int64_t{b.y - a.y} * (c.x - a.x);
}

// Whether the two segments share a point.
bool Meet(KeyPoint a, KeyPoint b, KeyPoint c, KeyPoint d) {
  const auto within = [](KeyPoint p, KeyPoint q, KeyPoint r) {
    return std::min(p.x, q.x) <= r.x && r.x <= std::max(p.x, q.x) && std::min(p.y, q.y) <= r.y &&
           r.y <= std::max(p.y, q.y);
  };
  const int64_t nC = Turn(a, b, c), nD = Turn(a, b, d), nA = Turn(c, d, a), nB = Turn(c, d, b);
  if (((nC > 0 && nD < 0) || (nC < 0 && nD > 0)) && ((nA > 0 && nB < 0) || (nA < 0 && nB > 0))) {
    return true;
  }
  return (nC == 0 && within(a, b, c)) || (nD == 0 && within(a, b, d)) ||
         (nA == 0 && within(c, d, a)) || (nB == 0 && within(c, d, b));
}

// Whether edges that do not follow each other meet, or ones that do fold back.
bool CrossesItself(const Ring& vRing) {
  const size_t nCount = vRing.size();
  const auto at = [&](size_t i) { return vRing[i % nCount]; };
  for (size_t i = 0; i < nCount; ++i) {
    const KeyPoint a = at(i), b = at(i + 1), c = at(i + 2);
    const bool bFolds = Turn(a, b, c) == 0 &&
                        int64_t{b.x - a.x} * (c.x - b.x) + int64_t{b.y - a.y} * (c.y - b.y) <= 0;
    if (bFolds) return true;
    for (size_t j = i + 2; j < nCount && (i > 0 || j + 1 < nCount); ++j) {
      if (Meet(a, b, at(j), at(j + 1))) return true;
    }
  }
  return false;
}

TEST(PolygonCells, CoverRandomStarsWithAHole) {
  std::mt19937 random(3);
  for (int nRound = 0; nRound < 100; ++nRound) {
    SCOPED_TRACE(nRound);
    const int nGrid = nRound % 2 == 0 ? 1 : 32;
    const KeyPoint center{448 + 32 * int(random() % 5), 448 + 32 * int(random() % 5)};
    const std::vector<Ring> vRings = {Star(random, center, 20, 180, 440, nGrid),
                                      Reversed(Star(random, center, 6, 50, 120, nGrid))};
    const auto vCells = Cut(*MakeTree(0, 5), vRings, 6);
    for (const keyPolygonCell& cell : vCells) {
      EXPECT_TRUE(cell.m_vSlots.size() - 2 * cell.m_nRingCount <= 6 || cell.m_box.Width() == 32);
    }
    ExpectExactCover(vRings, vCells);
  }
}

// Rounded crossings of sides a few units apart coincide, and those of sides that have coincided
// already have the same neighbours as well.
TEST(PolygonCells, CoverRandomStarsWithNarrowBaysAndSlivers) {
  // On the deeper tree the cells are a few units wide, and rounding on coarser levels can make the
  // sides of a sliver overlap.
  const struct {
    unsigned nSeed;
    int nRounds;
    int nDepth;
  } runs[] = {{5, 100, 5}, {1, 350, 5}, {2, 160, 8}};
  for (const auto& run : runs) {
    std::mt19937 random(run.nSeed);
    for (int nRound = 0; nRound < run.nRounds; ++nRound) {
      SCOPED_TRACE(testing::Message() << "seed " << run.nSeed << ", round " << nRound);
      const KeyPoint center{448 + 32 * int(random() % 5), 448 + 32 * int(random() % 5)};
      const Ring vStar = Star(random, center, 20, 180, 440);
      Ring vOutline;
      do {
        vOutline = WithInlets(random, vStar, center, 130, 446);
      } while (CrossesItself(vOutline));
      const std::vector<Ring> vRings = {vOutline, Reversed(Star(random, center, 6, 50, 120))};
      const auto vCells = Cut(*MakeTree(0, run.nDepth), vRings, 4 + nRound % 3);
      ExpectExactCover(vRings, vCells, kTreeBox, 40, 6);
    }
  }
}

TEST(PolygonCells, CoverASquareWithANarrowSlantedBay) {
  // Half a degree square in a key space of a degree at 37.5 degrees north. Its bay runs a quarter
  // of a degree in from the east side, which its shores meet `nMouth` apart.
  const KeyBox keySpace{{0, 37'000'000}, {1'260'475, 38'000'000}};
  const KeyBox bay{{500'000, 37'480'000}, {750'000, 37'510'000}};
  const auto ring = [](int nMouth) {
    return Ring{{250'000, 37'250'000},          {250'000, 37'750'000}, {750'000, 37'750'000},
                {750'000, 37'500'000 + nMouth}, {500'000, 37'490'000}, {750'000, 37'500'000},
                {750'000, 37'250'000}};
  };
  for (const int nMouth : {20, 200, 2000}) {
    for (const size_t nLimit : {4, 6}) {
      SCOPED_TRACE(testing::Message() << nMouth << " apart, " << nLimit << " vertices");
      const std::vector<Ring> vRings = {ring(nMouth)};
      const auto vCells = Cut(*test::MakeTreeOver(keySpace, 0, 15), vRings, nLimit);
      ExpectExactCover(vRings, vCells, keySpace, 40, 16);
      ExpectExactCover(vRings, vCells, bay, 40, 16);
    }
  }
}

TEST(PolygonCells, RefusesRingsThatMakeNoPolygon) {
  const KeyHandle pTree = MakeTree(0, 2);
  EXPECT_THROW(Cut(*pTree, {Reversed(Square(100, 900))}, 3), KeyFatalError);
  // Rings that overlap, beside each other or one inside the other, and one that overlaps itself.
  const Ring vSpiral = {{100, 100}, {100, 900}, {900, 900}, {900, 100}, {200, 150},
                        {200, 800}, {800, 800}, {800, 200}, {150, 120}};
  const std::vector<Ring> overlapping[] = {
      {Square(100, 900), Square(100, 900)},
      {Square(100, 600), Square(400, 900)},
      {Square(100, 900), Square(300, 700)},
      {vSpiral},
  };
  for (const auto& vRings : overlapping) {
    EXPECT_THROW(Cut(*pTree, vRings, 3), KeyFatalError) << &vRings - overlapping;
  }
  EXPECT_TRUE(Cut(*pTree, {Square(100, 900), {{512, 600}, {512, 620}, {512, 610}}}, 4).empty());
}

TEST(PolygonCells, PolygonThatTakesTooManyCellsGetsNone) {
  // Below four vertices every piece is cut down to the deepest level: 26 by 26 cells.
  const KeyHandle pTree = MakeTree(0, 5);
  EXPECT_EQ(Cut(*pTree, {Square(100, 900)}, 3).size(), 676U);
  EXPECT_EQ(Cut(*pTree, {Square(100, 900)}, 3, 676).size(), 676U);
  EXPECT_TRUE(Cut(*pTree, {Square(100, 900)}, 3, 675).empty());
  EXPECT_EQ(keyCellsForPolygon(*pTree, PolygonOf({Square(100, 900)}), 3, 675), 0);
}

TEST(QuadBoundary, SectorsRunCounterClockwiseFromNorth) {
  const KeyPoint directions[] = {{0, 1},  {-1, 1}, {-2, 1}, {-1, 0}, {-1, -1}, {-1, -2},
                                 {0, -1}, {1, -1}, {2, -1}, {1, 0},  {1, 1},   {1, 2}};
  for (int i = 0; i < 12; ++i) EXPECT_EQ(sector(directions[i].x, directions[i].y), i);
  EXPECT_LT(compareVertexAngle({}, {-1, 5}, {-2, 5}), 0);
  EXPECT_EQ(compareVertexAngle({}, {-1, 5}, {-2, 10}), 0);
  EXPECT_TRUE(includeOnBoundaryList(9, 5, 5, 5));
  EXPECT_FALSE(includeOnBoundaryList(9, 5, 7, 5));
}

}  // namespace
}  // namespace KeyLib
