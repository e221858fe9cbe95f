#include "keylib/polyline_cells.h"

#include <gtest/gtest.h>

#include "test_tree.h"

namespace KeyLib {
namespace {

using test::MakeTree;

// A line inside one deepest cell touches one cell on each level, and one that zigzags through
// the whole tree touches hundreds.
TEST(PolylineCells, LineThatTouchesTooManyCellsGetsNone) {
  const KeyHandle pTree = MakeTree(0, 5);
  const keyPolyline shortLine{{{10, 10}, {20, 20}}};
  EXPECT_EQ(keyCellsForPolyline(*pTree, shortLine, 6), 1);
  EXPECT_EQ(keyCellsForPolyline(*pTree, shortLine, 5), 0);
  EXPECT_EQ(keyNextPolylineCell(*pTree), nullptr);

  keyPolyline zigzag;
  for (int i = 0; i < 40; ++i) zigzag.m_vPoints.push_back({25 * i + 12, i % 2 * 1000 + 12});
  EXPECT_GT(keyCellsForPolyline(*pTree, zigzag), 0);
  EXPECT_EQ(keyCellsForPolyline(*pTree, zigzag, 500), 0);
}

}  // namespace
}  // namespace KeyLib
