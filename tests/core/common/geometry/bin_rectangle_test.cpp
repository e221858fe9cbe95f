/*
 * Checks how an integer rectangle relates to boxes, points and polylines, and how it cuts segments
 * and lines down to the part inside. Trim only describes each run, and CopyResult turns that
 * description into points with the help of the original line. Much of the data touches a border or
 * corner, where the methods deliberately differ in what they count as inside.
 */
#include "common/geometry/bin_rectangle.h"

#include <gtest/gtest.h>

#include <optional>

#include "support/common/geometry_printers.h"

namespace {

using Box = BinRectangle;
using Points = std::vector<BinPoint>;

// Arguments are the lowest x and y, then the highest x and y.
constexpr Box kBox(0, 0, 10, 10);

// The result points into the vector, which must outlive it.
BinPolyline LineOf(const Points& vPoints) {
  return {static_cast<uint32_t>(vPoints.size()), vPoints.data()};
}

std::vector<Points> RunsInside(const Box& box, const Points& vLine) {
  std::queue<TrimPolylineResult> runs;
  const bool bAny = box.Trim(LineOf(vLine), runs);
  EXPECT_EQ(bAny, !runs.empty());
  std::vector<Points> vRuns;
  for (Points vShared; !runs.empty(); runs.pop()) {
    PointBufInfo info;
    EXPECT_TRUE(runs.front().CopyResult(vLine.data(), vLine.size(), vShared, info));
    // The output vector is reused from run to run, so the offset and count locate this run; it is
    // copied out before the next call can change the vector.
    const auto first = vShared.begin() + info.m_nOffset;
    vRuns.emplace_back(first, first + info.m_nCount);
  }
  return vRuns;
}

TEST(BinRectangle, RelatesToBoxesByTheirInteriors) {
  // Sharing only the edge x = 10 counts as disjoint.
  EXPECT_EQ(kBox.GetRelationship(Box(10, 0, 20, 10)), Box::kDisjoint);
  EXPECT_EQ(kBox.GetRelationship(kBox), Box::kContains);
  EXPECT_EQ(kBox.GetRelationship(Box(2, 2, 5, 5)), Box::kContains);
  EXPECT_EQ(Box(2, 2, 5, 5).GetRelationship(kBox), Box::kWithin);
  EXPECT_EQ(kBox.GetRelationship(Box(5, -5, 6, 15)), Box::kCrossing);

  Box shared;
  EXPECT_FALSE(kBox.Overlap(Box(10, 0, 20, 10), shared));
  EXPECT_TRUE(kBox.Overlap(Box(5, -5, 20, 7), shared));
  EXPECT_EQ(shared, Box(5, 0, 10, 7));
}

TEST(BinRectangle, RelatesToPolylines) {
  // The two queries differ at the extremes: an empty line is disjoint yet contained, and a single
  // point reports kContains even at (50, 50). Touching just the corner (0, 10) is a crossing. The
  // last line misses the box although their bounds overlap.
  const struct {
    Points vLine;
    Box::Relationship eExpected;
    bool bContained;
  } cases[] = {{{}, Box::kDisjoint, true},
               {{{50, 50}}, Box::kContains, false},
               {{{0, 0}, {5, 5}, {10, 10}}, Box::kContains, true},
               {{{2, 2}, {5, 5}, {20, 5}, {30, 5}}, Box::kCrossing, false},
               {{{-9, 5}, {-5, 5}, {15, 5}, {19, 5}}, Box::kCrossing, false},
               {{{-5, 5}, {5, 15}}, Box::kCrossing, false},
               {{{-10, 5}, {5, 20}, {20, 20}}, Box::kDisjoint, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.vLine));
    EXPECT_EQ(kBox.GetRelationship(LineOf(c.vLine)), c.eExpected);
    EXPECT_EQ(kBox.Contains(LineOf(c.vLine)), c.bContained);
    EXPECT_EQ(kBox.Contains(BinPolygon{c.vLine.data(), {LineOf(c.vLine).m_nCount}}), c.bContained);
  }
}

TEST(BinRectangle, GrowsByPointsAndByBoxesWithArea) {
  Box box;
  box.Union(BinPoint(5, 5));
  EXPECT_EQ(box, Box(5, 5, 5, 5));
  // A box without area counts as empty, so the single point gives way to the new box instead of
  // stretching it; the box of zero width below is ignored for the same reason.
  box.Union(Box(20, 20, 30, 30));
  EXPECT_EQ(box, Box(20, 20, 30, 30));
  box.Union(Box(0, 0, 0, 99));
  box.Union(Box(25, 15, 35, 25));
  const Points vPoints = {{-1, 22}, {22, 40}};
  box.Union(vPoints.data(), 2);
  box.Union(nullptr, 2);
  EXPECT_EQ(box, Box(-1, 15, 35, 40));
}

TEST(BinRectangle, ClassifiesPoints) {
  // Position codes are 0 on the border as well as inside. The line mask uses 1 for x = 0, 2 for y
  // = 10, 4 for x = 10 and 8 for y = 0, so (0, 0) gives 9. "None" is 5 for corners but 6 for
  // edges.
  const struct {
    BinPoint point;
    uint32_t nPosition, nLines;
    int nCorner, nEdge;
  } cases[] = {{{0, 0}, 0, 9, 0, 0},   {{0, 10}, 0, 3, 1, 1}, {{10, 10}, 0, 6, 2, 2},
               {{10, 0}, 0, 12, 3, 3}, {{5, 0}, 0, 8, 5, 3},  {{5, 5}, 0, 0, 5, 6},
               {{-1, 11}, 9, 0, 5, 6}, {{11, -1}, 6, 0, 5, 6}};
  for (const auto& c : cases) {
    EXPECT_EQ(kBox.GetPositionCode(c.point), c.nPosition) << c.point;
    EXPECT_EQ(kBox.OnBoxEdge2(c.point), c.nLines) << c.point;
    EXPECT_EQ(kBox.OnBoxCorner(c.point), c.nCorner) << c.point;
    EXPECT_EQ(kBox.OnBoxEdge(c.point), c.nEdge) << c.point;
  }
}

TEST(BinRectangle, ClipsOnlySegmentsThatAreReallyCut) {
  // No value means the clip returns false, which covers segments wholly inside as well as those
  // that miss or merely touch. Direction is kept, and cuts lose their fraction: the third segment
  // meets y = 0 at x = 5.75, stored as 5.
  const struct {
    BinSegment segment;
    std::optional<BinSegment> part;
  } cases[] = {{{{-5, 5}, {5, 5}}, BinSegment({0, 5}, {5, 5})},
               {{{15, 15}, {-5, -5}}, BinSegment({10, 10}, {0, 0})},
               {{{5, 5}, {8, -15}}, BinSegment({5, 5}, {5, 0})},
               {{{2, 2}, {8, 8}}, std::nullopt},
               {{{-5, -5}, {-1, 20}}, std::nullopt},
               {{{-10, 5}, {5, 20}}, std::nullopt},
               {{{-5, 5}, {0, 5}}, std::nullopt}};
  // The three algorithms must agree on each case, and must leave the output at its default when
  // they return false.
  for (const auto pClip : {&Box::DGR_Clip, &Box::CS_Clip, &Box::LB_Clip}) {
    for (const auto& c : cases) {
      BinSegment part;
      EXPECT_EQ((kBox.*pClip)(c.segment, part), c.part.has_value()) << c.segment;
      EXPECT_EQ(part, c.part.value_or(BinSegment())) << c.segment;
    }
  }
}

TEST(BinRectangle, KeepsAsPolygonEdgesWhatDoesNotRunAlongTheBorder) {
  BinSegment part;
  // Unlike the clips above, this accepts a segment that needs no cutting.
  EXPECT_TRUE(kBox.TrimEx({{5, 5}, {10, 5}}, part));
  EXPECT_EQ(part, BinSegment({5, 5}, {10, 5}));
  EXPECT_FALSE(kBox.TrimEx({{0, 2}, {0, 8}}, part));
  EXPECT_FALSE(kBox.TrimEx({{-5, 10}, {15, 10}}, part));
}

TEST(BinRectangle, TrimsAPolylineToItsRunsInside) {
  // Leaving and coming back starts a new run, even through the same point (10, 5). A corner touch
  // or a lone point yields none.
  const struct {
    Points vLine;
    std::vector<Points> vRuns;
  } cases[] = {{{{1, 1}, {5, 9}, {10, 1}}, {{{1, 1}, {5, 9}, {10, 1}}}},
               {{{-10, 2}, {5, 2}, {20, 2}, {20, 8}, {-20, 8}},
                {{{0, 2}, {5, 2}, {10, 2}}, {{10, 8}, {0, 8}}}},
               {{{5, 5}, {90, 5}, {2, 5}}, {{{5, 5}, {10, 5}}, {{10, 5}, {2, 5}}}},
               {{{-5, 5}, {5, 15}}, {}},
               {{{5, 5}}, {}}};
  for (const auto& c : cases) EXPECT_EQ(RunsInside(kBox, c.vLine), c.vRuns);
  // The entry lies at 170000000/170000002 of the segment, closer to 1 than a float can tell apart.
  EXPECT_EQ(RunsInside(kBox, {{-170000000, 5}, {2, 5}}).size(), 1u);
}

TEST(TrimPolylineResult, RefusesARunThatDoesNotFitTheLine) {
  const Points vLine = {{0, 0}, {5, 5}};
  Points vOut;
  PointBufInfo info;
  // With two vertices, index 2 is past the end, -1 is before the start, 1 to 1 has no length, and
  // half a step beyond vertex 1 has no segment to lie on.
  for (const TrimPolylineResult& run : {TrimPolylineResult{0, 2, 0, 0},
                                        {-1, 1, 0, 0},
                                        {1, 1, 0, 0},
                                        {0, 1, 1, 0},
                                        {0, 1, 0, 0.5}}) {
    EXPECT_FALSE(run.CopyResult(vLine.data(), 2, vOut, info));
  }
  EXPECT_TRUE(vOut.empty());
}

}  // namespace
