#include "keylib/polygon_cells.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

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

std::vector<keyPolygonCell> Cut(EnvStruct& handle, const std::vector<Ring>& vRings, size_t nLimit) {
  keyCellsForPolygon(handle, PolygonOf(vRings), nLimit);
  std::vector<keyPolygonCell> vCells;
  while (const keyPolygonCell* pCell = keyNextPolygonCell(handle)) vCells.push_back(*pCell);
  return vCells;
}

// How often the rings run clockwise round the point.
int Winding(const std::vector<CellVertex>& vSlots, double dX, double dY) {
  int nWinding = 0;
  for (size_t i = 1; i < vSlots.size(); ++i) {
    const KeyPoint a = vSlots[i - 1].m_point;
    const KeyPoint b = vSlots[i].m_point;
    if (vSlots[i - 1].IsEnd() || vSlots[i].IsEnd() || (a.y > dY) == (b.y > dY)) continue;
    if (a.x + (dY - a.y) / (b.y - a.y) * (b.x - a.x) > dX) nWinding += b.y < a.y ? 1 : -1;
  }
  return nWinding;
}

// The pieces lie in their cells and cover the polygon once. Crossings are rounded, so places near
// the outline are not judged.
void ExpectExactCover(const std::vector<Ring>& vRings, const std::vector<keyPolygonCell>& vCells) {
  const TempPolygonCell whole = polygonToTempPolygonCell(PolygonOf(vRings));
  for (const keyPolygonCell& cell : vCells) ASSERT_TRUE(containedByBox(cell.m_vSlots, cell.m_box));
  for (double dX = 11.5; dX < test::kTreeSide; dX += 53) {
    for (double dY = 17.25; dY < test::kTreeSide; dY += 53) {
      const int nExpected = Winding(whole.m_vEntries, dX, dY);
      int nFound = 0;
      for (const keyPolygonCell& cell : vCells) {
        if (cell.m_box.Contains(KeyPoint{int(dX), int(dY)})) {
          nFound += Winding(cell.m_vSlots, dX, dY);
        }
      }
      for (int n = 0; n < 49 && nFound != nExpected; ++n) {
        if (Winding(whole.m_vEntries, dX + n % 7 - 3, dY + n / 7 - 3) == nFound) nFound = nExpected;
      }
      ASSERT_EQ(nFound, nExpected) << dX << ' ' << dY;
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
  };
  for (const auto& vRings : cases) {
    SCOPED_TRACE(&vRings - cases);
    const auto vCells = Cut(*MakeTree(0, 4), vRings, 2);
    EXPECT_FALSE(vCells.empty());
    ExpectExactCover(vRings, vCells);
  }
}

TEST(PolygonCells, CoverRandomStarsWithAHole) {
  std::mt19937 random(3);
  for (int nRound = 0; nRound < 100; ++nRound) {
    SCOPED_TRACE(nRound);
    const int nGrid = nRound % 2 == 0 ? 1 : 32;
    const KeyPoint center{448 + 32 * int(random() % 5), 448 + 32 * int(random() % 5)};
    const auto star = [&](int nPoints, int nMinRadius, int nMaxRadius) {
      Ring vRing;
      for (int i = 0; i < nPoints; ++i) {
        const double dAngle = 6.283185307 * i / nPoints;
        const double dRadius = nMinRadius + random() % (nMaxRadius - nMinRadius);
        vRing.push_back({center.x + nGrid * int(std::lround(dRadius * std::sin(dAngle) / nGrid)),
                         center.y + nGrid * int(std::lround(dRadius * std::cos(dAngle) / nGrid))});
      }
      return vRing;
    };
    const std::vector<Ring> vRings = {star(20, 180, 440), Reversed(star(6, 50, 120))};
    const auto vCells = Cut(*MakeTree(0, 5), vRings, 6);
    for (const keyPolygonCell& cell : vCells) {
      EXPECT_TRUE(cell.m_vSlots.size() - 2 * cell.m_nRingCount <= 6 || cell.m_box.Width() == 32);
    }
    ExpectExactCover(vRings, vCells);
  }
}

TEST(PolygonCells, RefusesRingsThatMakeNoPolygon) {
  const KeyHandle pTree = MakeTree(0, 2);
  EXPECT_THROW(Cut(*pTree, {Reversed(Square(100, 900))}, 3), KeyFatalError);
  EXPECT_THROW(Cut(*pTree, {Square(100, 900), Square(100, 900)}, 3), KeyFatalError);
  EXPECT_TRUE(Cut(*pTree, {Square(100, 900), {{512, 600}, {512, 620}, {512, 610}}}, 4).empty());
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
