/*
 * Checks that an area stored whole and the same area cut into cell pieces give the same hits,
 * clipped rings and containment. Frame() is the area in both cases, and SplitFrame() adds its
 * pieces. Open() builds the map, registers the encodings and keeps the ids of the areas in m_vIds;
 * it has to run before Clip(), which queries the opened reader and collects the rings of each hit.
 */
#include <gmock/gmock.h>

#include "common/attr/shape/attr_partial_polygon.h"
#include "support/engine/shape_sets.h"

namespace test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr int32_t kCell = 100000;

// A square that reaches into all of three by three cells, with a hole in the middle one.
Rings Frame() {
  // The outline runs from 50000 to 250000, so it crosses the eight outer cells. The hole, from
  // 140000 to 160000, lies wholly within the middle cell and runs the opposite way round.
  return {{{50000, 50000}, {50000, 250000}, {250000, 250000}, {250000, 50000}},
          {{140000, 140000}, {160000, 140000}, {160000, 160000}, {140000, 160000}}};
}

Area SplitFrame() { return {Frame(), CutIntoCells(Frame(), kCell)}; }

class IteratorPolygonTest : public testing::Test {
 protected:
  VeskReader& Open(const std::vector<Area>& vAreas) {
    MapWriter map;
    // This set fixes the keys of the attributes, which thus differ from their places in the next.
    SetWriter& first = map.AddSet({"Area", kGeometryPolygon});
    first.AddAttribute(AreaPieceAttribute());
    first.AddAttribute(AreaAttribute());
    m_vIds = AddAreas(map, {"Area"}, vAreas);
    RegisterShapeEncodings(m_data);
    EXPECT_EQ(m_data.Open(map), VESK_OK);
    return m_data.Reader();
  }

  // The clipped rings of each hit.
  std::vector<Rings> Clip(const BinRectangle& box, bool bProject = false) {
    std::vector<Rings> vHits;
    for (ResultSet results = QueryBox(m_data.Reader(), "Area", box); results.Next(true);) {
      // A hit without rings still adds an empty entry, so the size of the result is the number of
      // hits.
      vHits.push_back(CurrentRings(results, true, bProject));
    }
    return vHits;
  }

  TestDataset m_data;
  Ids m_vIds;
};

TEST_F(IteratorPolygonTest, PiecesThatCloseTheOutlineAreTheCompleteArea) {
  // The box covers all nine cells. The pieces have to be joined into one hit with the two original
  // rings, not nine hits with cell edges in them.
  ResultSet results = QueryBox(Open({SplitFrame()}), "Area", {0, 0, 3 * kCell, 3 * kCell});
  ASSERT_TRUE(results.Next(true));
  EXPECT_EQ(CurrentId(results), m_vIds[0]);
  EXPECT_EQ(CurrentRings(results, true), Frame());

  const BinRing* pRings = nullptr;
  ASSERT_EQ(results.GetGeometry(pRings, true, false), 2);
  EXPECT_TRUE(pRings[0].m_bOuter);
  EXPECT_FALSE(pRings[1].m_bOuter);
  EXPECT_FALSE(results.Next(true));
}

TEST_F(IteratorPolygonTest, ABoxThatNoRingEntersIsWhollyInsideOrOutside) {
  Open({{Frame()}, SplitFrame()});
  const struct {
    const char* szCase;
    BinRectangle box;
    bool bInside;
  } cases[] = {{"in a cell on the outline", {60000, 60000, 70000, 70000}, true},
               {"beside the hole", {110000, 110000, 120000, 120000}, true},
               {"in the hole", {145000, 145000, 155000, 155000}, false}};
  for (const auto& c : cases) {
    // Inside the area the clip is the box itself, although no edge of the area passes through it.
    // In the hole there is still a hit, but it has no rings.
    const Rings vExpected = c.bInside ? Rings{c.box.Outline()} : Rings{};
    EXPECT_THAT(Clip(c.box), ElementsAre(vExpected, vExpected)) << c.szCase;
  }
  // This box shares the corner cell with the area but lies outside the square, and here there is
  // no hit at all.
  EXPECT_THAT(Clip({10000, 10000, 20000, 20000}), IsEmpty());
}

TEST_F(IteratorPolygonTest, AProjectedClipComesBackInDegrees) {
  Open({{Frame()}, SplitFrame()});
  const std::vector<Rings> vHits = Clip({40000, 40000, 70000, 80000}, true);
  ASSERT_THAT(vHits, ElementsAre(ElementsAre(SizeIs(4)), ElementsAre(SizeIs(4))));
  for (const Rings& vRings : vHits) {
    const BinRectangle bounds = BoundsOf(vRings[0]);
    // The area starts at 50000, so the box is cut there and keeps its own far corner. A squared
    // distance of 8 allows an error of 2 on both axes from projecting there and back.
    EXPECT_LE((bounds.m_ptMin - BinPoint(50000, 50000)).SquaredLength(), 8);
    EXPECT_LE((bounds.m_ptMax - BinPoint(70000, 80000)).SquaredLength(), 8);
  }
}

TEST_F(IteratorPolygonTest, ContainmentIsTheSameForWholeAndSplitAreas) {
  VeskReader& reader = Open({{Frame()}, SplitFrame()});
  // Points on the outline do not count as inside. Points on a cell border belong to several
  // pieces, four at {kCell, kCell}, and must still report the area once.
  const struct {
    const char* szCase;
    BinPoint point;
    bool bInside;
  } cases[] = {{"in a cell on the outline", {60000, 60000}, true},
               {"outside, in such a cell", {40000, 60000}, false},
               {"on the outline", {50000, 60000}, false},
               {"between two such cells", {60000, kCell}, true},
               {"outside, between them", {40000, kCell}, false},
               {"where four cells meet", {kCell, kCell}, true},
               {"beside the hole", {120000, 150000}, true},
               {"in the hole", {150000, 150000}, false}};
  for (const auto& c : cases) {
    EXPECT_THAT(FindContaining(reader, "Area", c.point),
                testing::UnorderedElementsAreArray(c.bInside ? m_vIds : Ids{}))
        << c.szCase;
  }
}

TEST_F(IteratorPolygonTest, QueriesWithoutABoxGiveWholeRings) {
  VeskReader& reader = Open({SplitFrame()});
  // With joining switched off, the area and its nine pieces come as separate hits; the default
  // below gives one.
  EXPECT_THAT(RemainingHits(QueryAll(reader, "Area", false)), SizeIs(1 + 9));

  ResultSet results = QueryAll(reader, "Area");
  ASSERT_TRUE(results.Next(true));
  EXPECT_EQ(CurrentRings(results, false), Frame());
  EXPECT_FALSE(results.Next(true));

  reader.QueryContain(results, "Area", {120000, 120000});
  ASSERT_TRUE(results.NextContain());
  EXPECT_EQ(CurrentRings(results, true), Frame());
}

TEST_F(IteratorPolygonTest, AHitKeepsItsRingsWhileOtherAreasAreRead) {
  const Area faraway{{{{700000, 700000}, {700000, 800000}, {800000, 700000}}}};
  VeskReader& reader = Open({{Frame()}, faraway});
  ResultSet results = QueryBox(reader, "Area", {0, 0, 3 * kCell, 3 * kCell});
  ASSERT_TRUE(results.Next(true));
  // Runs a second query on the same reader while the first hit is in use. Rings kept in a place
  // shared by the reader would now be those of the triangle.
  EXPECT_THAT(FindContaining(reader, "Area", {710000, 710000}), ElementsAre(m_vIds[1]));
  EXPECT_EQ(CurrentRings(results, true), Frame());
}

TEST_F(IteratorPolygonTest, PiecesThatDoNotFitTheirAreaHaveNoRings) {
  constexpr BinRectangle kCorner(0, 0, kCell, kCell);
  constexpr uint8_t kCrossed = AttrPartialPolygon::kCellCrossed;
  // The area has two rings of four points. The first three pieces vary the last member, where
  // UINT32_MAX and 1 add up to 0 in 32 bits. The other four keep {3, 1} there and vary the list
  // before it, up to a thousand repeats of 1.
  const AreaPiece pieces[] = {
      {kCrossed, kCorner, {}, {{3, 8}}},
      {kCrossed, kCorner, {}, {{UINT32_MAX, 1}}},
      {kCrossed, kCorner, {}, {{3, 5}}},
      {kCrossed, kCorner, {0}, {{3, 1}}},
      {kCrossed, kCorner, {2}, {{3, 1}}},
      {kCrossed, kCorner, {UINT32_MAX}, {{3, 1}}},
      {kCrossed, kCorner, std::vector<uint32_t>(1000, 1), {{3, 1}}},
  };
  std::vector<Area> vAreas;
  for (const AreaPiece& piece : pieces) vAreas.push_back({Frame(), {piece}});
  VeskReader& reader = Open(vAreas);

  // Each piece still gives a hit, seven in all, but without rings, and none of them contains a
  // point that lies inside the frame.
  EXPECT_EQ(Clip({40000, 40000, 70000, 70000}), std::vector<Rings>(std::size(pieces)));
  EXPECT_THAT(FindContaining(reader, "Area", {60000, 60000}), IsEmpty());
}

}  // namespace
}  // namespace test
