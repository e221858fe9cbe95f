/*
 * Writes small maps in memory, opens them and checks what a ResultSet yields after a query: which
 * features, in which order, and with what geometry clipped to the box. Each test puts its sets
 * into a map before opening it, then queries and steps through the hits with Next or helpers that
 * collect the rest. Before the first step and past the last there is no current hit, and the
 * accessors must say so.
 */
#include "engine/query/result_set.h"

#include <gmock/gmock.h>

#include <cmath>

#include "common/geometry/bin_geometry.h"
#include "engine/search/search_result.h"
#include "support/engine/shape_sets.h"

namespace test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

constexpr BinRectangle kBox(1000, 1000, 2000, 2000);

class ResultSetTest : public testing::Test {
 protected:
  ResultSetTest() { RegisterShapeEncodings(m_data); }

  // It returns a value, so it cannot use ASSERT_EQ, which needs a void function; a failed open is
  // reported and the test runs on.
  VeskReader& Open() {
    EXPECT_EQ(m_data.Open(m_map), VESK_OK);
    return m_data.Reader();
  }

  // Must hold before the first step, past the end and without a query. The key starts as 7 to show
  // that a result of -1 leaves the caller's variable untouched.
  static void ExpectNoHit(ResultSet& results) {
    BinPoint point;
    const BinGeometryList* pList = nullptr;
    int nKey = 7;
    EXPECT_FALSE(CurrentId(results).IsValid());
    EXPECT_FALSE(results.GetGeometry(point));
    EXPECT_THAT(CurrentParts(results, false), IsEmpty());
    EXPECT_THAT(CurrentRings(results, false), IsEmpty());
    EXPECT_FALSE(results.GetGeometryList(pList, false));
    EXPECT_EQ(results.CurrentAttrKey(nKey), -1);
    EXPECT_EQ(nKey, 7);
    EXPECT_EQ(results.GetSearchResult(), nullptr);
  }

  // Declared ahead of the data set, so it is destroyed after the data set that was opened from it.
  MapWriter m_map;
  TestDataset m_data;
};

TEST_F(ResultSetTest, IsEmptyWithoutAQuery) {
  AddPoints(m_map, {""}, {{1500, 1500}});
  VeskReader& reader = Open();

  ResultSet results;
  results.Reset();
  EXPECT_FALSE(results.Next(false));
  EXPECT_FALSE(results.NextContain());
  ExpectNoHit(results);

  results.Bind(&reader.Impl(), QueryParam());
  EXPECT_FALSE(results.Next(false));
}

TEST_F(ResultSetTest, WalksTheSetsOfItsTypeAndStaysAtTheEndUntilReset) {
  const Ids vFirst = AddPoints(m_map, {"Thing"}, {{1500, 1500}});
  AddPoints(m_map, {"Other"}, {{1500, 1500}});
  // The type is right, but the coverage starts at 5000 and the box ends at 2000, so this set must
  // add no hit.
  AddPoints(m_map, {"Thing", kGeometryPoint, {5000, 5000, 900000, 900000}}, {{6000, 6000}});
  const Ids vLast = AddLines(m_map, {"Thing"}, {{{{1100, 1100}, {1200, 1200}}}});

  ResultSet results = QueryBox(Open(), "Thing", kBox);
  ExpectNoHit(results);
  EXPECT_THAT(RemainingHits(results, false), ElementsAre(vFirst[0], vLast[0]));
  EXPECT_FALSE(results.Next(false));
  ExpectNoHit(results);

  results.Reset();
  EXPECT_THAT(RemainingHits(results), ElementsAre(vFirst[0], vLast[0]));
}

TEST_F(ResultSetTest, TagsOpenAndSelectRegions) {
  const FeatureId shared = AddPoints(m_map, {"Thing"}, {{1500, 1500}})[0];
  MapWriter east(1);
  const FeatureId inEast = AddPoints(east, {"Thing"}, {{1500, 1500}})[0];
  MapWriter west(2);
  const FeatureId inWest = AddPoints(west, {"Thing"}, {{1500, 1500}})[0];
  ASSERT_EQ(m_data.OpenGroup({{"all", &m_map}, {"e", &east, "E", true}, {"w", &west, "W", true}}),
            VESK_OK);

  // In this order, since a file stays open.
  const struct {
    const char* szTags;
    Ids vExpected;
  } cases[] = {{"", {shared}},
               {",,W,,Nowhere,", {shared, inWest}},
               {"", {shared, inWest}},
               {nullptr, {shared, inEast, inWest}},
               {"E", {shared, inEast}}};
  ResultSet results;
  // The first and third rows pass the same tags but expect different hits, because the row between
  // them opened the west file. The last row names E alone and no longer gets the west feature,
  // although that file is open by then.
  for (const auto& c : cases) {
    EXPECT_EQ(m_data.Reader().Query(results, "Thing", kBox, nullptr, nullptr, c.szTags), VESK_OK);
    EXPECT_EQ(RemainingHits(results), c.vExpected) << (c.szTags ? c.szTags : "null");
  }
}

TEST_F(ResultSetTest, APatternFiltersUnlessItsAttributeIsUnknown) {
  SetWriter& set = m_map.AddSet({"Thing"});
  const int nCode = set.AddAttribute(CodeAttribute("Code"));
  set.Put(set.AddFeature(BinPoint(1500, 1500)), nCode, EncodeCode(41), {41});
  set.Put(set.AddFeature(BinPoint(1600, 1600)), nCode, EncodeCode(42), {42});
  VeskReader& reader = Open();

  ResultSet results;
  ASSERT_EQ(reader.Query(results, "Thing", true, "Code", "42", ""), VESK_OK);
  ASSERT_TRUE(results.Next(false));
  int nKey = 0;
  EXPECT_EQ(results.CurrentAttrKey(nKey), 0);
  EXPECT_EQ(nKey, 42);
  EXPECT_EQ(CurrentId(results), set.Id(1));
  EXPECT_EQ(results.GetSearchResult()->GetFeatRelevance().m_eClass, Relevance::kNoMatch);
  EXPECT_FALSE(results.Next(false));

  // An unknown attribute is reported but does not empty the result: the key becomes -1, the
  // pattern is dropped, and both features come back.
  ASSERT_EQ(reader.Query(results, "Thing", kBox, "Colour", "42", ""), VESK_NO_ATTRIBUTE);
  EXPECT_EQ(results.GetQueryParam().m_nAttrKey, -1);
  EXPECT_THAT(RemainingHits(results, false), UnorderedElementsAre(set.Id(0), set.Id(1)));

  // These features have no position, so none can pass an exact test.
  results.Reset();
  EXPECT_THAT(RemainingHits(results, true), IsEmpty());
}

TEST_F(ResultSetTest, TakesAnyRadiusAsWholeMetres) {
  AddPoints(m_map, {"Thing"}, {{1500, 1500}});
  VeskReader& reader = Open();
  const auto metres = [&](double dRadius) {
    ResultSet results;
    reader.Query(results, "Thing", BinPoint(0, 0), 0, false, dRadius, 10, nullptr, nullptr, "");
    EXPECT_FALSE(results.Next(false)) << "a search for the nearest needs a pattern";
    return results.GetQueryParam().m_near.m_nMaxDistance;
  };
  // Sign and fraction are dropped, so -250.9 becomes 250. Converting NaN or infinity straight to
  // an integer is undefined in C++, so both need a fixed outcome; 40,000,000 m is about once round
  // the earth.
  EXPECT_EQ(metres(-250.9), 250u);
  EXPECT_EQ(metres(NAN), 0u);
  EXPECT_GT(metres(INFINITY), 40000000u);
}

TEST_F(ResultSetTest, DescribesEachKindOfGeometry) {
  const Points vTriangle = {{1100, 1100}, {1500, 1900}, {1900, 1100}};
  // The box ends at 2000 and a point on its edge counts as inside, so the first is a hit and the
  // second, one unit further, is not.
  AddPoints(m_map, {"Thing"}, {{2000, 1500}, {2001, 1500}});
  AddLines(m_map, {"Thing"}, {{{{500, 1500}, {1500, 1500}}}});
  // Only the boundary of the second area overlaps the box.
  AddAreas(m_map, {"Thing"}, {{{vTriangle}}, {{{{1900, 2500}, {2500, 2500}, {2500, 1900}}}}});
  AddBoxes(m_map, {"Thing"}, {{1900, 1900, 2100, 2100}, {2000, 1000, 2100, 2000}});
  ResultSet results = QueryBox(Open(), "Thing", kBox);

  BinGeometry geometry;
  // A failed ASSERT leaves only this lambda, so callers wrap it in ASSERT_NO_FATAL_FAILURE;
  // otherwise the test would go on to read a geometry of the wrong kind.
  const auto expectNext = [&](VESK_GEOMETRY_TYPE eType, int nCount) {
    ASSERT_TRUE(results.Next(&geometry, false));
    ASSERT_EQ(geometry.m_eType, eType);
    ASSERT_EQ(geometry.m_nCount, nCount);
  };
  ASSERT_NO_FATAL_FAILURE(expectNext(kGeometryPoint, 1));
  EXPECT_EQ(geometry.m_point, BinPoint(2000, 1500));
  EXPECT_THAT(CurrentParts(results, true), IsEmpty());
  EXPECT_THAT(CurrentRings(results, true), IsEmpty());

  ASSERT_NO_FATAL_FAILURE(expectNext(kGeometryPolyline, 1));
  EXPECT_THAT(Points(geometry.m_pPolylines->begin(), geometry.m_pPolylines->end()),
              ElementsAre(BinPoint(1000, 1500), BinPoint(1500, 1500)));
  EXPECT_FALSE(results.GetGeometry(geometry.m_point));

  ASSERT_NO_FATAL_FAILURE(expectNext(kGeometryPolygon, 1));
  // This area lies wholly inside the box, so its ring comes back unchanged. The other is skipped:
  // its slanted edge lies on x + y = 4400, and the box reaches only 2000 + 2000 = 4000.
  EXPECT_EQ(Points(geometry.m_pRings->begin(), geometry.m_pRings->end()), vTriangle);

  // Two boxes give one hit. One reaches 100 units into the query's box; the other merely shares
  // the edge at 2000, which is enough for a point but not for a box.
  ASSERT_NO_FATAL_FAILURE(expectNext(kGeometryBoundingBox, 0));
  EXPECT_FALSE(results.Next(&geometry, false));
}

TEST_F(ResultSetTest, ListsFeaturesWithoutAPlaceButFindsThemByNoShape) {
  SetWriter& set = m_map.AddSet({"Thing", kGeometryNone});
  set.AddFeature(BinPoint(1500, 1500));
  set.AddKeylessFeature();
  VeskReader& reader = Open();

  EXPECT_THAT(RemainingHits(QueryAll(reader, "Thing")), ElementsAre(set.Id(0), set.Id(1)));
  EXPECT_THAT(RemainingHits(QueryBox(reader, "Thing", kBox), false), IsEmpty());
  EXPECT_THAT(FindContaining(reader, "Thing", {1500, 1500}), IsEmpty());
}

// Clockwise, with its lower left corner first.
Points Square(int32_t nWest, int32_t nSouth, int32_t nSide) {
  return {{nWest, nSouth},
          {nWest, nSouth + nSide},
          {nWest + nSide, nSouth + nSide},
          {nWest + nSide, nSouth}};
}

TEST_F(ResultSetTest, FindsAreasOnBothSidesOfThe180thMeridianThatContainAPoint) {
  SetSpec options{"Thing", kGeometryPolygon};
  // West is greater than east, so the coverage wraps: 2 degrees up to the meridian and 1.5 beyond
  // it.
  options.m_coverage = {178000000, -19000000, -178500000, -16000000};
  const Ids vIds = AddAreas(m_map, options,
                            {{{Square(179000000, -18000000, 500000)}},
                             {{Square(-179500000, -18000000, 500000)}},
                             {{Square(178000000, -19000000, 300000)}}});
  VeskReader& reader = Open();
  EXPECT_THAT(FindContaining(reader, "Thing", {179200000, -17800000}), ElementsAre(vIds[0]));
  EXPECT_THAT(FindContaining(reader, "Thing", {-179200000, -17800000}), ElementsAre(vIds[1]));
  EXPECT_THAT(FindContaining(reader, "Thing", {178100000, -18900000}), ElementsAre(vIds[2]));
  EXPECT_THAT(FindContaining(reader, "Thing", {0, -17800000}), IsEmpty());
}

TEST_F(ResultSetTest, ACorridorNeedsTwoPoints) {
  AddPoints(m_map, {"Thing"}, {{1500, 1500}});
  VeskReader& reader = Open();
  for (size_t nPoints = 0; nPoints <= 2; ++nPoints) {
    ResultSet results;
    reader.Query(results, "Thing", BinBandHull{50, Points(nPoints, {1500, 1500})}, nullptr, nullptr,
                 "");
    // With none or one point the division gives 0. Two points are enough even when they coincide,
    // as here, where the line has no length.
    EXPECT_EQ(RemainingHits(results).size(), nPoints / 2);
  }
}

}  // namespace
}  // namespace test
