/*
 * Checks what line features yield in box queries and full scans: stored pieces are joined, lines
 * are clipped on request, and a hit keeps its points while other data is read. Open writes the
 * lines to a map and returns the reader of m_data; Next then moves from hit to hit, and CurrentId
 * and CurrentParts read the present one.
 */
#include <gmock/gmock.h>

#include "support/engine/shape_sets.h"

namespace test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr BinRectangle kBox(1000, 1000, 2000, 2000);

// The points from nFirst to nLast of a line that lies in kBox.
Points Stretch(int nFirst, int nLast) {
  Points vPoints;
  for (int i = nFirst; i <= nLast; ++i) vPoints.emplace_back(1100 + 20 * i, 1500 + i % 2);
  return vPoints;
}

class IteratorPolylineTest : public testing::Test {
 protected:
  VeskReader& Open(const std::vector<Line>& vLines) {
    MapWriter map;
    m_vIds = AddLines(map, {"Road"}, vLines);
    RegisterShapeEncodings(m_data);
    EXPECT_EQ(m_data.Open(map), VESK_OK);
    return m_data.Reader();
  }

  TestDataset m_data;
  Ids m_vIds;
};

TEST_F(IteratorPolylineTest, MergesPiecesThatJoinAndReturnsThemLast) {
  // Pieces 0-10, 10-25 and 25-30 share end points and become 0-30 although stored out of order;
  // 32-40 stays apart because nothing covers 30 to 32.
  VeskReader& reader =
      Open({{Stretch(0, 40), {{25, 30}, {32, 40}, {0, 10}, {10, 25}}}, {Stretch(0, 1)}});
  for (const bool bExact : {true, false}) {
    std::vector<std::pair<FeatureId, Points>> vHits;
    for (ResultSet results = QueryBox(reader, "Road", kBox); results.Next(bExact);) {
      vHits.emplace_back(CurrentId(results), CurrentParts(results, false).at(0));
    }
    EXPECT_THAT(vHits, ElementsAre(std::pair(m_vIds[1], Stretch(0, 1)),
                                   std::pair(m_vIds[0], Stretch(0, 30)),
                                   std::pair(m_vIds[0], Stretch(32, 40))));
  }
}

TEST_F(IteratorPolylineTest, AScanOfEverythingMaySkipPiecesAndClipsNothing) {
  VeskReader& reader = Open({{Stretch(0, 9), {{0, 5}, {5, 9}}}});
  EXPECT_THAT(RemainingHits(QueryAll(reader, "Road", false)), SizeIs(3));

  // The pooled iterator must remember neither this box nor the pieces that it was left with.
  EXPECT_TRUE(QueryBox(reader, "Road", {1000, 1000, 1110, 2000}).Next(true));
  // The box above ended at x = 1110 and gave up one hit only, so state left over from it would
  // clip this line after its first point or add hits.
  ResultSet results = QueryAll(reader, "Road", true);
  ASSERT_TRUE(results.Next(true));
  EXPECT_THAT(CurrentParts(results, true), ElementsAre(Stretch(0, 9)));
  EXPECT_FALSE(results.Next(true));
}

TEST_F(IteratorPolylineTest, ClipsALineThatCrossesTheBoxTwice) {
  const Points vLine = {{500, 1200}, {2500, 1200}, {2500, 1800}, {1500, 1800}};
  const std::vector<Points> vClipped = {{{1000, 1200}, {2000, 1200}}, {{2000, 1800}, {1500, 1800}}};
  VeskReader& reader = Open({{vLine}});

  // An earlier hit that lay wholly in its box says nothing about this one.
  EXPECT_TRUE(QueryBox(reader, "Road", {0, 0, 3000, 3000}).Next(true));
  ResultSet results = QueryBox(reader, "Road", kBox);
  ASSERT_TRUE(results.Next(false));
  EXPECT_EQ(CurrentParts(results, true), vClipped);
  EXPECT_THAT(CurrentParts(results, false), ElementsAre(vLine));

  const std::vector<Points> vProjected = CurrentParts(results, true, true);
  ASSERT_THAT(vProjected, ElementsAre(SizeIs(2), SizeIs(2)));
  // A squared distance of 8 allows two units of rounding on each axis.
  for (int i = 0; i < 4; ++i) {
    EXPECT_LE((vProjected[i / 2][i % 2] - vClipped[i / 2][i % 2]).SquaredLength(), 8) << i;
  }
}

TEST_F(IteratorPolylineTest, AHitKeepsItsPointsWhileOtherLinesAreRead) {
  // The second line lies outside kBox and has 50 points against 3, so a buffer shared with the hit
  // would be overwritten.
  VeskReader& reader = Open({{Stretch(0, 2)}, {Points(50, {5000, 5000})}});
  ResultSet results = QueryBox(reader, "Road", kBox);
  ASSERT_TRUE(results.Next(true));
  ASSERT_NE(reader.GetFeatureAttribute(m_vIds[1], reader.GetAttrId("Road", "ShapeLine")), nullptr);
  EXPECT_THAT(CurrentParts(results, false), ElementsAre(Stretch(0, 2)));
}

TEST_F(IteratorPolylineTest, PiecesThatDoNotFitTheirLineHaveNoPoints) {
  // Valid indexes are 0 to 9: the first piece ends one past them, the second runs backwards, the
  // third ends far beyond.
  VeskReader& reader = Open({{Stretch(0, 9), {{0, 10}, {7, 3}, {8, UINT32_MAX}}}});
  EXPECT_THAT(RemainingHits(QueryBox(reader, "Road", kBox)), IsEmpty());

  // Next(false) still delivers the three pieces, as hits without parts.
  int nHits = 0;
  for (ResultSet results = QueryBox(reader, "Road", kBox); results.Next(false); ++nHits) {
    EXPECT_THAT(CurrentParts(results, false), IsEmpty());
  }
  EXPECT_EQ(nHits, 3);
}

}  // namespace
}  // namespace test
