/*
 * Checks how pieces of one polygon are put together. JoinArcs merges runs of ring points and
 * recognises rings that they close, Group gathers the pieces of an area, and two lookups find a
 * ring or a group. Joined prepares a partial part and runs JoinArcs on it with the shared ring
 * ends.
 */
#include "engine/iterator/polygon_part.h"

#include <gtest/gtest.h>

#include "engine/iterator/iterator_polygon.h"

namespace {

using Arcs = std::vector<EntryExitPair>;
using Holes = std::vector<uint32_t>;

// Each end is one past the ring's last point, so the outer ring has points 0 to 99 and the first
// hole 100 to 119. An arc whose entry exceeds its exit wraps: {90, 5} covers 90 to 99 and 0 to 5.
constexpr uint32_t kRingEnds[] = {100, 120, 130};

PolygonPart Joined(const Arcs& vArcs) {
  PolygonPart part;
  part.m_bPartial = true;
  part.m_vPairs = vArcs;
  JoinArcs(kRingEnds, std::size(kRingEnds), part);
  return part;
}

TEST(PolygonPart, JoinsArcsThatTouchOrOverlap) {
  const struct {
    const char* szCase;
    Arcs vGiven;
    Arcs vJoined;
    Holes vHoles = {};
  } cases[] = {
      {"overlapping", {{15, 30}, {10, 20}}, {{10, 30}}},
      {"touching and nested", {{10, 20}, {20, 40}, {25, 30}}, {{10, 40}}},
      {"apart", {{25, 30}, {10, 20}}, {{10, 20}, {25, 30}}},
      {"behind the wrap", {{90, 5}, {3, 40}}, {{90, 40}}},
      {"before the wrap", {{90, 5}, {70, 92}, {95, 97}}, {{70, 5}}},
      {"both wrapping", {{90, 5}, {95, 12}}, {{90, 12}}},
      {"coming round", {{2, 10}, {30, 40}, {50, 60}, {90, 5}}, {{30, 40}, {50, 60}, {90, 10}}},
      {"of different rings", {{90, 99}, {100, 110}}, {{90, 99}, {100, 110}}},
      {"round a hole", {{10, 20}, {100, 111}, {110, 101}, {121, 125}}, {{10, 20}, {121, 125}}, {1}},
  };
  // In the last case {100, 111} and {110, 101} go right round ring 1, so both leave the pairs and
  // 1 joins the holes.
  for (const auto& c : cases) {
    const PolygonPart part = Joined(c.vGiven);
    EXPECT_TRUE(part.m_bPartial) << c.szCase;
    EXPECT_EQ(part.m_vPairs, c.vJoined) << c.szCase;
    EXPECT_EQ(part.m_vHoles, c.vHoles) << c.szCase;
  }
}

TEST(PolygonPart, IsCompleteOnceItsArcsCloseTheOuterRing) {
  const Arcs cases[] = {
      {{90, 5}, {4, 95}}, {{0, 25}, {25, 50}, {50, 75}, {75, 0}}, {{50, 10}, {80, 60}}};
  for (const Arcs& vArcs : cases) EXPECT_FALSE(Joined(vArcs).m_bPartial) << vArcs[0].m_nEntry;
}

TEST(PolygonPart, GroupsOnlyPiecesOfTheSameArea) {
  PolygonPart group{{1, 7}, true, AttrPartialPolygon::kCellInside, {}, {4}, {}};
  // A refused piece must leave the group alone: its hole 1 does not turn up below.
  EXPECT_FALSE(group.Group({{2, 7}, true, 3, {}, {1}, {{1, 2}}}));
  EXPECT_TRUE(group.Group({{1, 7}, true, 3, {}, {2, 4}, {{5, 6}}}));
  EXPECT_EQ(group.m_nCellType, AttrPartialPolygon::kCellCrossed);
  // Holes are sorted, and the duplicate 4 is kept.
  EXPECT_EQ(group.m_vHoles, (Holes{2, 4, 4}));
  EXPECT_EQ(group.m_vPairs, (Arcs{{5, 6}}));
}

TEST(PolygonPart, FindsTheRingOfAPointAndTheGroupOfAnArea) {
  // Point 130 lies past the last ring and yields the number of rings, 3.
  for (const auto& [nPoint, nRing] : {std::pair{99u, 0u}, {100, 1}, {129, 2}, {130, 3}}) {
    EXPECT_EQ(PointIndex2RingIndex(kRingEnds, std::size(kRingEnds), nPoint), nRing);
  }

  std::vector<PolygonIdPart> vGroups(2);
  vGroups[0].m_group.m_referenceId = {1, 9};
  vGroups[1].m_group.m_referenceId = {2, 3};
  EXPECT_EQ(IteratorPolygon::GetPolygonIndex({2, 3}, vGroups), 1);
  EXPECT_EQ(IteratorPolygon::GetPolygonIndex({1, 3}, vGroups), -1);
  EXPECT_EQ(IteratorPolygon::GetPolygonIndex({2, 9}, vGroups), -1);
}

}  // namespace
