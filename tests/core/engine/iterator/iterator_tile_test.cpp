/*
 * Checks how a box query over tiles returns lists of points, lines and areas: trimmed to the box,
 * kept whole where the group asks for it, or as the tile's own list when nothing needs cutting.
 * SetUp stores the same sample shapes under the names Cut and Whole, which differ in the
 * keep-whole flag. FirstList runs a query up to its first hit and holds the result set in
 * m_results, on which the returned pointer depends.
 */
#include <gmock/gmock.h>

#include "common/geometry/bin_geometry_list.h"
#include "support/engine/shape_sets.h"

namespace test {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

constexpr BinRectangle kBox(1000, 1000, 2000, 2000);

// Of each type, a feature outside kBox, one across its border and one inside.
Tile SampleTile(bool bKeepWhole) {
  const Points vHole = {{1700, 1400}, {1800, 1400}, {1750, 1500}};
  return {{0, 0, 4000, 4000},
          {{{100, 100}}, {{500, 500}, {1000, 1000}, {2500, 1500}, {1500, 1500}}, {{1200, 1200}}},
          {{{100, 100}, {200, 300}},
           {{500, 1200}, {2500, 1200}, {2500, 1800}, {1500, 1800}},
           {{1100, 1100}, {1200, 1300}}},
          {{BinRectangle(100, 100, 200, 200).Outline()},
           {BinRectangle(1600, 1200, 2600, 1800).Outline(), vHole,
            BinRectangle(3000, 3000, 3100, 3100).Outline()},
           {BinRectangle(1100, 1100, 1200, 1200).Outline()}},
          bKeepWhole};
}

template <class View>
std::vector<BinRectangle> BoundsOfEach(const GeometryGroup<View>& group) {
  // Comparing bounds leaves the tests free of the vertex order that clipping yields.
  std::vector<BinRectangle> vBounds;
  for (const View& view : group.m_vElements) {
    vBounds.push_back(BoundsOf({view.begin(), view.end()}));
  }
  return vBounds;
}

class IteratorTileTest : public testing::Test {
 protected:
  void SetUp() override {
    MapWriter map;
    // The second, empty tile starts at x = 4000, beyond kBox, so a query for kBox must not return
    // it.
    AddTiles(map, {"Cut"}, {SampleTile(false), {{4000, 0, 8000, 4000}}});
    AddTiles(map, {"Whole"}, {SampleTile(true)});
    RegisterShapeEncodings(m_data);
    ASSERT_EQ(m_data.Open(map), VESK_OK);
  }

  // The list of the first hit, which lasts until the next call.
  const BinGeometryList* FirstList(ResultSet results, bool bTrim) {
    // The list must be read before the next call, which replaces these results. No hit or no list
    // gives null.
    m_results = std::move(results);
    const BinGeometryList* pList = nullptr;
    return m_results.Next(true) && m_results.GetGeometryList(pList, bTrim) ? pList : nullptr;
  }

  TestDataset m_data;
  ResultSet m_results;
};

TEST_F(IteratorTileTest, TrimsEveryTypeOfShapeToTheBox) {
  const BinGeometryList* pList = FirstList(QueryBox(m_data.Reader(), "Cut", kBox), true);
  ASSERT_NE(pList, nullptr);

  const PointGroup& points = pList->m_vPointGroups.at(0);
  // The points (500, 500) and (2500, 1500) are gone, while (1000, 1000) on the corner of kBox
  // stays. So (2, 1) stands for two elements left of shape 1, and shape 0 has no entry.
  EXPECT_THAT(points.m_vInfos, ElementsAre(FieldsAre(2, 1), FieldsAre(1, 2)));
  EXPECT_EQ(points.m_vElements, (Points{{1000, 1000}, {1500, 1500}, {1200, 1200}}));

  const PolylineGroup& lines = pList->m_vPolylineGroups.at(0);
  EXPECT_THAT(lines.m_vInfos, ElementsAre(FieldsAre(2, 1), FieldsAre(1, 2)));
  EXPECT_THAT(BoundsOfEach(lines), ElementsAre(BinRectangle(1000, 1200, 2000, 1200),
                                               BinRectangle(1500, 1800, 2000, 1800),
                                               BinRectangle(1100, 1100, 1200, 1300)));

  const PolygonGroup& areas = pList->m_vPolygonGroups.at(0);
  EXPECT_THAT(areas.m_vInfos, ElementsAre(FieldsAre(2, 1), FieldsAre(1, 2)));
  // The east side moves from 2600 to 2000, the hole stays untouched and the ring at 3000
  // disappears.
  ASSERT_THAT(BoundsOfEach(areas), ElementsAre(BinRectangle(1600, 1200, 2000, 1800),
                                               BinRectangle(1700, 1400, 1800, 1500),
                                               BinRectangle(1100, 1100, 1200, 1200)));
  EXPECT_FALSE(areas.m_vElements[1].m_bOuter);

  EXPECT_THAT(RemainingHits(m_results), IsEmpty());
}

TEST_F(IteratorTileTest, AGroupMayKeepItsCrossingShapesWhole) {
  const BinGeometryList* pList = FirstList(QueryBox(m_data.Reader(), "Whole", kBox), true);
  ASSERT_NE(pList, nullptr);
  // Nothing is cut at 1000 or 2000, but the line wholly outside kBox is still dropped, which
  // leaves two of three.
  EXPECT_THAT(BoundsOfEach(pList->m_vPolylineGroups.at(0)),
              ElementsAre(BinRectangle(500, 1200, 2500, 1800), testing::_));
  EXPECT_THAT(BoundsOfEach(pList->m_vPolygonGroups.at(0)),
              ElementsAre(BinRectangle(1600, 1200, 2600, 1800), testing::_, testing::_));
}

TEST_F(IteratorTileTest, HandsOutTheTilesOwnListWhenThereIsNothingToTrim) {
  // Only the tile's own groups carry the flag.
  const auto isOwnList = [&](ResultSet results, bool bTrim) {
    const BinGeometryList* pList = FirstList(std::move(results), bTrim);
    return pList && pList->m_vPointGroups.at(0).m_bKeepWhole;
  };
  VeskReader& reader = m_data.Reader();
  EXPECT_TRUE(isOwnList(QueryBox(reader, "Whole", kBox), false));
  // This box holds the entire tile, so even a trimming call has nothing to cut.
  EXPECT_TRUE(isOwnList(QueryBox(reader, "Whole", {0, 0, 5000, 5000}), true));
  EXPECT_TRUE(isOwnList(QueryAll(reader, "Whole"), true));
  EXPECT_FALSE(isOwnList(QueryBox(reader, "Whole", kBox), true));
}

}  // namespace
}  // namespace test
