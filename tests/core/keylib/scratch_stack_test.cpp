/*
 * Checks that views of one scratch block share its space, and that cuts report kOutOfMemory when
 * it runs out.
 */
#include "keylib/scratch_stack.h"

#include <gtest/gtest.h>

#include "keylib/midline_crossing.h"
#include "keylib/quad_boundary.h"

namespace KeyLib {
namespace {

TEST(ScratchStack, HandsOutWholeWordsAndTakesThemBackWithTheView) {
  ScratchBlock block;
  Stack outer(block);
  auto* pFirst = static_cast<std::byte*>(stackAlloc(outer, 5));
  {
    Stack inner(block);
    EXPECT_EQ(stackAlloc(inner, SIZE_MAX), nullptr);
    // The five bytes took a word of 8, which leaves 99'992; 99'993 would round up to 100'000.
    EXPECT_EQ(stackAlloc(inner, 99'993), nullptr);
    EXPECT_EQ(stackAlloc(inner, 99'992), pFirst + 8);
    EXPECT_EQ(stackAlloc(inner, 1), nullptr);
  }
  EXPECT_EQ(stackAlloc(outer, 1), pFirst + 8);
}

TEST(ScratchStack, ACutThatExhaustsItFails) {
  const std::vector<CellVertex> vLine{{{0, 2}, 0}, {{8, 10}, 1}, kEndVertex};
  std::vector<CellVertex> vCut;
  ScratchBlock tight(5 * sizeof(CellVertex) - 1);
  // Three entries plus crossings at (2, 4) and (4, 6) make five, so one byte less must fail.
  EXPECT_EQ(insertMidlineCrossings(vLine, {4, 4}, tight, vCut), kOutOfMemory);
  ScratchBlock enough(5 * sizeof(CellVertex));
  ASSERT_EQ(insertMidlineCrossings(vLine, {4, 4}, enough, vCut), kSuccess);
  ASSERT_EQ(vCut.size(), 5U);
  EXPECT_EQ(vCut[1].m_point, (KeyPoint{2, 4}));
  EXPECT_EQ(vCut[2].m_point, (KeyPoint{4, 6}));

  // Room for the ten entries of the cut square, but not for its four passages.
  TempPolygonCell square;
  square.AddRing({{{0, 0}, 0}, {{0, 8}, 1}, {{8, 8}, 2}, {{8, 0}, 3}});
  ScratchBlock block(10 * sizeof(CellVertex));
  QuadBoundaryList list(block);
  EXPECT_EQ(addInternalPoints(square, {4, 4}, block, list), kOutOfMemory);
  // The failed call leaves the list partly filled, since the crossings are entered before the
  // passages are allocated.
  EXPECT_EQ(list.m_vVertical.size(), 2U);
}

}  // namespace
}  // namespace KeyLib
