/*
 * Checks the numbering of a quadtree's cells, the look-up of cells by key and the search for the
 * keys of a shape, on trees from MakeTree whose root is 1024 wide. The arguments of MakeTree are
 * the shallowest and deepest level with keys. Expected keys follow from post-order: a cell is
 * numbered after its children, so in a tree of levels 0 to 2 the first quadrant has keys 0 to 4
 * and the root has 20.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "keylib/cell_lookup.h"
#include "keylib/key_search.h"
#include "keylib/tree_walk.h"
#include "test_tree.h"

namespace KeyLib {
namespace {

using test::MakeTree;
using RangeList = std::vector<Range>;

// Deeper than the levels of all trees here, so a look-up goes down to the key's own cell.
constexpr int kNoLimit = 99;

KeyPoint CornerOfKey(const EnvStruct& handle, Key key, int nLevelLimit = kNoLimit) {
  KeyBox box;
  int nLevel = 0;
  EXPECT_EQ(quadCellSearch(handle, key, box, nLevel, true, nLevelLimit), KEY_CELL_FOUND);
  return box.min;
}

// keysForQuery leaves its result in the handle, and the loop then takes out one range at a time.
// That is why the handle is not const and why the two calls belong together.
RangeList Query(EnvStruct& handle, const keyGeometry& geometry) {
  EXPECT_EQ(keysForQuery(handle, geometry), kSuccess);
  RangeList vRanges;
  for (Range range; keyThisRangeNext(handle, range.first, range.last);) vRanges.push_back(range);
  return vRanges;
}

TEST(KeyTree, HasOneKeyForEachCellOfTheKeyedLevels) {
  EXPECT_EQ(MakeTree(0, 0)->m_keyClass.m_largestKey, 0U);
  // Levels 2 and 3 have 16 and 64 cells, 80 keys in all, and the first key is 0.
  EXPECT_EQ(MakeTree(2, 3)->m_keyClass.m_largestKey, 79U);
  EXPECT_EQ(MakeTree(0, 15)->m_keyClass.m_largestKey, 1431655764U);
  EXPECT_EQ(MakeTree(31, 31)->m_keyClass.m_largestKey, (Key{1} << 62) - 1);
}

TEST(KeyTree, DeepestCellsFollowAHilbertCurveFromNorthWestToNorthEast) {
  const KeyHandle pTree = MakeTree(4, 4);
  EXPECT_EQ(CornerOfKey(*pTree, 0), (KeyPoint{0, 960}));
  EXPECT_EQ(CornerOfKey(*pTree, 255), (KeyPoint{960, 960}));
  for (Key key = 1; key < 256; ++key) {
    const KeyPoint from = CornerOfKey(*pTree, key - 1);
    const KeyPoint to = CornerOfKey(*pTree, key);
    // Cells of level 4 are 64 wide, so a step of 64 in one direction only means that successive
    // keys share an edge.
    ASSERT_EQ(std::abs(to.x - from.x) + std::abs(to.y - from.y), 64) << key;
  }
}

TEST(KeyTree, HilbertIndexAgreesWithTheChildren) {
  Cell2d parent = MakeTree(0, 1)->m_keyClass.m_root;
  for (; parent.m_nHilbertState < 4; ++parent.m_nHilbertState) {
    const auto children = cell2dChildren({}, parent);
    for (int nQuadrant = 0; nQuadrant < kChildCount; ++nQuadrant) {
      // hilbertIndex changes the state of the cell it is given to that of the child, so each
      // quadrant starts from a fresh copy of the parent.
      Cell2d placed = parent;
      const Cell2d& child = children[hilbertIndex(placed, nQuadrant)];
      // Quadrants are counted along rows from the north-west: 1 is at (512, 512) and 2 at (0, 0).
      EXPECT_EQ(child.m_box.min, (KeyPoint{512 * (nQuadrant % 2), 512 * (1 - nQuadrant / 2)}));
      EXPECT_EQ(child.m_nHilbertState, placed.m_nHilbertState);
    }
  }
}

TEST(KeyTree, RowOrderRunsAlongRowsFromTheSouth) {
  const KeyHandle pTree = MakeTree(2, 2, 1, CellOrdering::kRowOrder);
  for (int n = 0; n < 16; ++n) {
    EXPECT_EQ(CornerOfKey(*pTree, n), (KeyPoint{256 * (n % 4), 256 * (n / 4)}));
  }
}

TEST(KeyTree, WalkNumbersInPostOrderAndLookUpFindsTheSameCells) {
  for (const int nShallowest : {0, 2, 4}) {
    const KeyHandle pTree = MakeTree(nShallowest, 4);
    Key nextKey = 0;
    const std::function<int(StateStruct&)> visit = [&](StateStruct& state) {
      // Children first, then the cell itself; this order is what makes the walk a post-order one.
      visitChildren(pTree->m_keyClass, state, visit);
      // Cells above the shallowest level are passed through but have no key, so they must not
      // advance nextKey.
      if (state.m_cell.m_nLevel < nShallowest) return kSuccess;
      KeyBox box;
      int nLevel = 0;
      EXPECT_EQ(state.m_keys.m_own, nextKey);
      quadCellSearch(*pTree, nextKey++, box, nLevel, true, kNoLimit);
      EXPECT_TRUE(box.min == state.m_cell.m_box.min && box.max == state.m_cell.m_box.max);
      EXPECT_EQ(nLevel, state.m_cell.m_nLevel);
      return kSuccess;
    };
    startSearch(pTree->m_keyClass, visit);

    KeyBox box;
    int nLevel = -1;
    // The walk leaves nextKey one past the last key. The look-up has to fail and leave the level
    // as it was.
    EXPECT_EQ(quadCellSearch(*pTree, nextKey, box, nLevel, true, kNoLimit), kKeyNotFound);
    EXPECT_EQ(nLevel, -1);
  }
}

TEST(KeyTree, PreOrderGivesACellTheFirstKeyOfItsSubtree) {
  const KeyClass keyClass = MakeTree(0, 2)->m_keyClass;
  const auto children = cell2dChildren(keyClass.m_tree, keyClass.m_root);
  // Not const, because m_childKeys moves the record on: the root has 0, the first child and its
  // four children 1 to 5, and so the second call gives 6.
  KeyRecord root = preBindMethods.m_startKeys(keyClass);
  EXPECT_EQ(preBindMethods.m_childKeys(keyClass, root, children[0]).m_subtree, (Range{1, 5}));
  const KeyRecord second = preBindMethods.m_childKeys(keyClass, root, children[1]);
  EXPECT_EQ(second.m_own, 6U);
  EXPECT_EQ(second.m_next, 7U);
}

TEST(KeyTree, LookUpStopsOneLevelBelowTheLimit) {
  KeyBox box;
  int nLevel = 0;
  // A quadrant of this tree has 21 keys, so 22 belongs to the second one on the curve, the
  // south-west. With limit 0 the search ends at that quadrant, on level 1.
  quadCellSearch(*MakeTree(0, 3), 22, box, nLevel, true, 0);
  EXPECT_EQ(nLevel, 1);
  EXPECT_EQ(box.max, (KeyPoint{512, 512}));
}

TEST(KeySearch, CollectsTheKeysOfTheCellsThatAShapeMeets) {
  const KeyHandle pTree = MakeTree(0, 2);
  // A box that only touches a neighbouring cell does not take it, but a point on the border takes
  // both sides: {0, 0} against {0, 1}. The cells above, 4 and 20, come along. A hull of one point
  // finds nothing.
  const struct {
    keyGeometry m_geometry;
    RangeList m_vRanges;
  } cases[] = {
      {KeyBox{{-1, -1}, {1025, 1025}}, {{0, 20}}},
      {KeyBox{{0, 768}, {256, 1024}}, {{0, 0}, {4, 4}, {20, 20}}},
      {KeyBox{{1024, 0}, {2000, 10}}, {}},
      {KeyPoint{256, 1000}, {{0, 1}, {4, 4}, {20, 20}}},
      {keyBandHull({{10, 1000}, {300, 1000}}, 5, 5), {{0, 1}, {4, 4}, {20, 20}}},
      {keyBandHull({{10, 1000}}, 5, 5), {}},
  };
  for (const auto& c : cases) EXPECT_EQ(Query(*pTree, c.m_geometry), c.m_vRanges);
}

TEST(KeySearch, TakesSmallCellsOnTheBorderOfABoxWhole) {
  // The box's boundary is more than eight times that of a level-4 cell, which is 64 wide.
  const KeyHandle pTree = MakeTree(0, 8);
  // The boundary is 4 * 641 = 2564, against 8 * 256 = 2048. The cell from 640 to 704 is taken
  // whole, so x = 703 is found although the box ends at 641, and 705 is not.
  const RangeList vRanges = Query(*pTree, KeyBox{{0, 0}, {641, 641}});
  const auto isQueried = [&](KeyPoint point) {
    Key key = 0;
    keyForObject(*pTree, point, key);
    return rangesIndexFromKey({vRanges}, key) >= 0;
  };
  EXPECT_TRUE(isQueried({703, 10}));
  EXPECT_FALSE(isQueried({705, 10}));
}

TEST(KeySearch, PointOnABorderIsKeyedByTheLaterCell) {
  Key key = 0;
  EXPECT_EQ(keyForObject(*MakeTree(0, 2), KeyPoint{256, 1000}, key), kSuccess);
  EXPECT_EQ(key, 1U);
  EXPECT_EQ(keyForObject(*MakeTree(0, 2), KeyPoint{-1, 0}, key), kKeyNotFound);
}

TEST(KeySearch, SnapsToNearEdgesOnly) {
  KeyPoint snapped;
  // Level-2 cells are 256 wide, and a tenth of that is 25.6. 500 is 12 away from the edge at 512
  // and snaps; 300 is 44 away from 256 and stays.
  snapPoint(*MakeTree(0, 4), {500, 300}, 2, 0.1F, snapped);
  EXPECT_EQ(snapped, (KeyPoint{512, 300}));
}

TEST(KeyRanges, CombinesTouchingRangesAndChecksCounts) {
  // Keys are whole numbers, so 20 and 21 touch and merge, while 31 is missing between 30 and 32.
  // Three ranges remain, and truncating to three or popping none or four is refused.
  Ranges ranges{{{10, 20}, {21, 30}, {32, 40}, {50, 60}}};
  rangesCombine(ranges);
  EXPECT_EQ(ranges.m_vRanges, (RangeList{{10, 30}, {32, 40}, {50, 60}}));
  EXPECT_EQ(rangesTruncate(ranges, 3), kOutOfBounds);
  EXPECT_EQ(rangesPop(ranges, 0), kOutOfBounds);
  EXPECT_EQ(rangesPop(ranges, 4), kOutOfBounds);
  EXPECT_EQ(rangesPop(ranges, 2), kSuccess);
  EXPECT_EQ(ranges.m_vRanges, (RangeList{{10, 30}}));
}

TEST(KeyRanges, TellsContainedFromOverlapping) {
  const RangeList vRanges = {{10, 20}, {30, 40}};
  const struct {
    Range m_range;
    bool m_bContained;
    bool m_bOverlaps;
  } cases[] = {{{30, 40}, true, true},   {{20, 20}, true, true}, {{15, 35}, false, true},
               {{21, 29}, false, false}, {{0, 10}, false, true}, {{41, 50}, false, false}};
  for (const auto& c : cases) {
    Range holder;
    bool bOverlaps = false;
    EXPECT_EQ(rangesContained(vRanges, c.m_range, holder, bOverlaps), c.m_bContained)
        << c.m_range.first;
    EXPECT_EQ(bOverlaps, c.m_bOverlaps) << c.m_range.first;
  }
}

TEST(KeyMethods, MasksAndPrintsBothWidths) {
  // Both ends of the bit range count, so 2 to 4 sets three bits. Bits beyond the width are
  // dropped: 62 to 70 leaves two, and 32 to 40 leaves none in 32 bits.
  EXPECT_EQ(keys64bit::BitRange(2, 4), 0x1CU);
  EXPECT_EQ(keys64bit::BitRange(62, 70), Key{3} << 62);
  EXPECT_EQ(keys32bit::BitRange(32, 40), 0U);
  char szText[kKeyTextSize];
  toAscii64(kNoKey, szText);
  EXPECT_STREQ(szText, "18446744073709551615");
  keys32bit::ToAscii(0, szText);
  EXPECT_STREQ(szText, "0");
}

}  // namespace
}  // namespace KeyLib
