/*
 * Checks how lines and polygons are cut into pieces by quad cell, and the helpers that turn a
 * clipped cell into runs of polygon points. Generator lays a square coverage of 1024 units, so its
 * cell borders fall on numbers such as 512. PiecesOf flattens the pieces of a line into tuples
 * that can be compared; the polygon tests read the fields of PartialPolygon directly.
 */
#include "engine/key/partial_shapes.h"

#include <gtest/gtest.h>

#include <tuple>

#include "engine/key/map_coordinates.h"
#include "engine/key/spatial_key_generator.h"

namespace {

using KeyLib::kBoundaryIndex;
using Points = std::vector<BinPoint>;
// Key, begin, end and level.
using Pieces = std::vector<std::tuple<SpatialKey, int, int, int>>;

constexpr int kDegree = 1'000'000;

// With a deepest level of 1, the quarters have the keys 0 north-west, 1 south-west, 2 south-east
// and 3 north-east, and the whole square has 4. With 2 the whole square has 20, after 16 + 4
// smaller cells.
SpatialKeyGenerator Generator(int nShallowest, int nDeepest,
                              double dResolution = SpatialKeyGenerator::kResolution) {
  return {BoxOf({0, 0, 1024, 1024}), nShallowest, nDeepest, 0, false, dResolution};
}

template <class... ChunkSize>
Pieces PiecesOf(const SpatialKeyGenerator& generator, const Points& vPoints, ChunkSize... nSize) {
  // Starting with one stale piece shows that IndexKey clears the vector.
  std::vector<PartialPolyline> vFound(1);
  generator.IndexKey(BinPolyline{uint32_t(vPoints.size()), vPoints.data()}, vFound, nSize...);
  Pieces vPieces;
  for (const PartialPolyline& piece : vFound) {
    vPieces.emplace_back(piece.m_key, piece.m_nBegin, piece.m_nEnd, piece.m_nLevel);
  }
  return vPieces;
}

TEST(PolylineKeys, ChunksWithOneKeyAreJoined) {
  const auto generator = Generator(0, 1);
  // Sizes count points, and neighbouring chunks share one. Size 2 gives a chunk per segment, and
  // (512, 100) on the midline fits both sides; size 4 puts points 0 to 3 into one chunk that
  // crosses 512 and so gets key 4.
  Points vPoints = {{10, 10}, {100, 50}, {512, 100}, {600, 200}, {700, 300}};
  EXPECT_EQ(PiecesOf(generator, vPoints, 2U), (Pieces{{1, 0, 2, 0}, {2, 2, 4, 0}}));
  EXPECT_EQ(PiecesOf(generator, vPoints, 0U), PiecesOf(generator, vPoints, 2U));
  EXPECT_EQ(PiecesOf(generator, vPoints, 4U), (Pieces{{4, 0, 3, 0}, {2, 3, 4, 0}}));
  EXPECT_EQ(PiecesOf(generator, {{10, 10}}, 2U), Pieces());
  // With the new point outside the coverage, the piece for key 1 is all that remains; the one for
  // key 2 goes too.
  vPoints.push_back({2000, 0});
  EXPECT_EQ(PiecesOf(generator, vPoints, 2U), (Pieces{{1, 0, 2, 0}}));
}

TEST(PolylineKeys, LineStaysWholeInTheFirstCellWhereItParts) {
  EXPECT_EQ(PiecesOf(Generator(0, 2), {{10, 1000}, {20, 990}}), (Pieces{{0, 0, 1, 2}}));
  EXPECT_EQ(PiecesOf(Generator(0, 2), {{10, 10}, {20, 20}, {900, 20}}), (Pieces{{20, 0, 2, 0}}));
  EXPECT_EQ(PiecesOf(Generator(1, 2), {{10, 1000}, {20, 990}}), Pieces());
}

TEST(PolylineKeys, SparseLineIsCutAtCellBorders) {
  const auto generator = Generator(0, 1, 0);
  // Segments 1 and 3 cross x = 512 and appear in the pieces of both cells. Cell 1 holds two
  // separate runs, and the result is ordered by key, not along the line.
  EXPECT_EQ(PiecesOf(generator, {{10, 10}, {100, 10}, {900, 20}, {900, 90}, {100, 90}}),
            (Pieces{{1, 0, 2, 1}, {1, 3, 4, 1}, {2, 1, 4, 1}}));
  // Through the centre, touching the other two cells in a point.
  EXPECT_EQ(PiecesOf(generator, {{12, 12}, {1012, 1012}}), (Pieces{{1, 0, 1, 1}, {3, 0, 1, 1}}));
  // Here y is x + 100: the line leaves cell 1 at (412, 512) and cell 0 at (512, 612).
  EXPECT_EQ(PiecesOf(generator, {{12, 112}, {912, 1012}}),
            (Pieces{{0, 0, 1, 1}, {1, 0, 1, 1}, {3, 0, 1, 1}}));
}

TEST(PolygonKeys, RecordCellsAndTheHolesWhollyInThem) {
  const Points vPoints = {{100, 100}, {100, 900}, {900, 900}, {900, 100},  // outer
                          {400, 600}, {600, 600}, {600, 700},              // hole across a midline
                          {200, 200}, {300, 200}, {300, 300}};
  std::vector<PartialPolygon> vPieces;
  // Ring 1 crosses x = 512 and lies wholly in no cell; ring 2 lies in the south-west one.
  ASSERT_TRUE(Generator(0, 1).IndexKey(BinPolygon{vPoints.data(), {4, 7, 10}}, vPieces, 4));
  ASSERT_EQ(vPieces.size(), 4U);
  for (SpatialKey key = 0; key < 4; ++key) {
    EXPECT_EQ(vPieces[key].m_key, key);
    EXPECT_EQ(vPieces[key].m_vHoles, key == 1 ? std::vector<uint32_t>{2} : std::vector<uint32_t>());
  }
  EXPECT_EQ(BinRectangle(vPieces[2].m_ptMin, vPieces[2].m_ptMax), BinRectangle(512, 0, 1024, 512));
}

TEST(PolygonKeys, FailForWhatCannotBeCut) {
  const Points vCounterClockwise = {{100, 100}, {900, 100}, {900, 900}, {100, 900}};
  std::vector<PartialPolygon> vPieces(1);
  EXPECT_FALSE(Generator(0, 1).IndexKey(BinPolygon(), vPieces, 3));
  EXPECT_TRUE(vPieces.empty());
  testing::internal::CaptureStdout();
  EXPECT_FALSE(Generator(0, 1).IndexKey(BinPolygon{vCounterClockwise.data(), {4}}, vPieces, 3));
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "could not follow quad cell boundary; no next entry/exit point\n");
}

TEST(PolygonKeys, CellAcrossThe180thMeridianKeepsThePolygonsSide) {
  const SpatialKeyGenerator generator(BoxOf({170 * kDegree, 0, -170 * kDegree, kDegree}), 0, 0, 0,
                                      false);
  for (const int nLon : {175, -175}) {
    const Points vPoints = {{nLon * kDegree, 0}, {nLon * kDegree, 9}, {nLon * kDegree + 9, 9}};
    std::vector<PartialPolygon> vPieces;
    ASSERT_TRUE(generator.IndexKey(BinPolygon{vPoints.data(), {3}}, vPieces, 9));
    // The only cell spans 170 to -170, yet its recorded box stops at the meridian: 170 to 180 for
    // the polygon at 175, -180 to -170 for the one at -175.
    EXPECT_EQ(vPieces[0].m_ptMin.m_nX, (nLon - 5) * kDegree);
    EXPECT_NEAR(vPieces[0].m_ptMax.m_nX, (nLon + 5) * kDegree, 1);
  }
}

TEST(PolygonKeys, RevertIndexClosesEachRing) {
  std::vector<uint32_t> vRevertIndex = {7};
  FillPolygonRevertIndex({nullptr, {4, 9}}, vRevertIndex);
  // Each ring is followed by its first two points, so a run may read past the ring's end.
  EXPECT_EQ(vRevertIndex, (std::vector<uint32_t>{0, 1, 2, 3, 0, 1, 4, 5, 6, 7, 8, 4, 5}));
}

TEST(PolygonKeys, RunBetweenBoundarySlotsBecomesAPair) {
  using KeyLib::KeyPoint;
  const BinPolygon polygon{nullptr, {4}};
  const KeyLib::keyPolygon square{
      {KeyPoint{0, 0}, KeyPoint{0, 9}, KeyPoint{9, 9}, KeyPoint{9, 0}, KeyPoint{0, 0}, {}}};
  const std::vector<uint32_t> vRevertIndex = {0, 1, 2, 3, 0, 1};
  const KeyLib::keyPolygonCell eastHalf{7,
                                        {{5, 0}, {9, 9}},
                                        1,
                                        {{{5, 0}, kBoundaryIndex},
                                         {{5, 9}, kBoundaryIndex},
                                         {{9, 9}, 2},
                                         {{9, 0}, 3},
                                         {{5, 0}, kBoundaryIndex},
                                         KeyLib::kEndVertex}};
  const auto& vSlots = eastHalf.m_vSlots;
  PartialPolygon piece;
  FromPolygonCellToPartialgon(polygon, vRevertIndex, square, eastHalf, {}, piece);
  EXPECT_TRUE(piece.m_bCellType);
  // Vertices 2 and 3 lie between the boundary slots. The pair starts at 2 and ends at 0, the
  // vertex after 3.
  EXPECT_EQ(piece.m_vPairs, (std::vector<EntryExitPair>{{2, 0}}));

  EXPECT_THROW(GetExitPointIndex(1, vSlots.data(), 5, square), int);
  EXPECT_TRUE(IsSegmentOnBoundary(square, vRevertIndex, vSlots[0], vSlots[1], eastHalf.m_box));
  // The line x = 9 is a border of the cell too, but it is a side of the square itself and not a
  // cut.
  EXPECT_FALSE(IsSegmentOnBoundary(square, vRevertIndex, vSlots[2], vSlots[3], eastHalf.m_box));
}

}  // namespace
