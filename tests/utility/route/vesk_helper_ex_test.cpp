#include "utility/route/vesk_helper_ex.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "plugin/common_attr/simple_value_string_impl.h"
#include "plugin/common_attr/single_name_v3_impl.h"
#include "plugin/common_attr/speed_type_impl.h"
#include "plugin/connectivity_attr/bifurcation_std_impl.h"
#include "plugin/connectivity_attr/junction_view_impl.h"
#include "plugin/connectivity_attr/lane_connectivity_impl.h"
#include "plugin/connectivity_attr/new_sign_relationship_impl.h"
#include "plugin/connectivity_attr/sign_relationship_impl.h"
#include "plugin/connectivity_attr/toll_booth_impl.h"
#include "plugin/connectivity_attr/traffic_signal_std_impl.h"
#include "plugin/fcshortcut_attr/fc_shortcut_attr_impl.h"
#include "plugin/fcshortcut_attr/sc_expand_std_impl.h"
#include "plugin/geocode_attr/multi_feature_ids_impl.h"
#include "plugin/geometry_attr/point_std_impl.h"
#include "plugin/geometry_attr/polygon_std_impl.h"
#include "plugin/geometry_attr/polyline_std_impl.h"
#include "plugin/img_poi_attr/camera_info_comp_std_impl.h"
#include "plugin/rf_attr/lane_info_std_impl.h"
#include "plugin/rf_attr/speed_category_impl.h"
#include "plugin/rf_attr/speed_limit_std_impl.h"
#include "plugin/rf_attr/street_address_v4_impl.h"
#include "plugin/rf_attr/tmc_id_v1_impl.h"
#include "support/plugin/edge_map.h"
#include "support/plugin/feature_id_writers.h"
#include "support/plugin/route_map.h"
#include "support/plugin/shape_writers.h"
#include "support/plugin/street_address_writer.h"
#include "utility/route/route_attr_access.h"
#include "utility/route/shortcut_common.h"

namespace test {
namespace {

using ::testing::ElementsAre;
using ::testing::FieldsAre;
using ::testing::Pair;
using Helper = VeskHelperEx;

class RoadHelper : public testing::Test {
 protected:
  EdgeMap m_map;
  const FeatureId m_road = m_map.AddEdge("RF", 1);
  const FeatureId m_bare = m_map.Add("RF");
};

TEST_F(RoadHelper, ReadsFlagsAndGivesDefaultsForWhatIsMissingOrOfAnotherKind) {
  m_map.Put<SimpleValueImpl>(m_road, "Simple Value String", BitWriter().Text("F-0TN------1----"));
  m_map.Put<SpeedTypeImpl>(m_bare, "Distance", BitWriter().U8(9));
  m_map.PutRoadType(m_road, 1);
  VeskReader* pReader = &m_map.Open();
  EXPECT_TRUE(Helper::IsFeatureContainFerries(m_road, "RF", pReader));
  EXPECT_TRUE(Helper::IsFeatureTypeTunnel(m_road, "RF", pReader));
  EXPECT_TRUE(Helper::IsFeatureTypeFreeway(m_road, "RF", pReader));
  EXPECT_FALSE(Helper::IsFeatureTypeBridge(m_road, "RF", pReader));
  EXPECT_FALSE(Helper::IsFeatureContainTolls(m_road, "RF", pReader));
  EXPECT_EQ(Helper::GetDriveSideFlag(m_road, "RF", pReader), '1');

  EXPECT_FALSE(Helper::IsFeatureContainFerries(m_bare, "RF", pReader));
  EXPECT_FALSE(Helper::IsFeatureTypeFreeway(m_bare, "RF", pReader));
  EXPECT_EQ(Helper::GetFeatureLength(m_bare, "RF", pReader), -1);
  EXPECT_EQ(Helper::GetRoadType(m_road, "ST", pReader), 255);
  EXPECT_EQ(Helper::GetFeatureFc(m_road, "RF", nullptr), -1);
}

TEST_F(RoadHelper, DerivesClassAndTimeFromSpeeds) {
  const FeatureId slow = m_map.AddEdge("RF", 1), major = m_map.AddEdge("RF", 3);
  for (const auto& [id, nCategory] : {std::pair{m_road, 11}, {slow, 12}, {major, 1}}) {
    m_map.Put<SpeedCategoryImpl>(id, "Speed Category", BitWriter().U8(nCategory));
  }
  m_map.Put<SpeedTypeImpl>(m_road, "Rout Speed", BitWriter().U8(4));
  m_map.Put<SpeedTypeImpl>(slow, "Rout Speed", BitWriter().U8(0));
  VeskReader* pReader = &m_map.Open();
  EXPECT_EQ(Helper::GetOptimizedFeatureFc(m_road, "RF", pReader), 2);
  EXPECT_EQ(Helper::GetOptimizedFeatureFc(slow, "RF", pReader), 1);
  EXPECT_EQ(Helper::GetOptimizedFeatureFc(major, "RF", pReader), 3);
  EXPECT_EQ(Helper::GetTravelTime(slow, "RF", pReader, 25), 2.5);
  EXPECT_EQ(Helper::GetShortcutTravelTime(m_road, "RF", pReader, 10), 2.5);
  EXPECT_EQ(Helper::GetShortcutTravelTime(slow, "RF", pReader, 10), 0);
}

TEST_F(RoadHelper, AnswersForTheDirectionOfAnEdge) {
  m_map.PutFlow(m_road, 1);
  m_map.Put<SpeedLimitStdImpl>(m_road, "Speed Limit", BitWriter().Append(Bytes{2, 50, 3, 70, 2}));
  m_map.Put<PolylineStdImpl>(m_road, "ShapeLine", EncodePolylineStd({{1, 2}, {3, 4}}));
  m_map.PutRestrictions(m_road, {{{7, 0, 1}, 0, {}}, {{8, 0, 2}, 0, {}}});
  BitWriter locations =
      BitWriter().Bits(3, 2).Bits(1, 4).Bits(6, 6).Bits(2, 2).U16(4567).Flag(true);
  m_map.Put<TmcIdV1Impl>(m_road, "TMC ID",
                         locations.Bits(15, 4).Bits(63, 6).Bits(1, 2).U16(1).Flag(true));
  VeskReader* pReader = &m_map.Open();

  Points vPoints;
  std::vector<CTInfo> vRestrictions;
  std::vector<TmcId> vLocations;
  for (const uint8_t nDirection : {1, 0}) {
    const DirectedEdgeId edge(m_road, nDirection);
    EXPECT_EQ(Helper::GetDirectedEdgeTrafficFlow(edge, "RF", pReader).m_nDirection, 2 - nDirection);
    EXPECT_EQ(Helper::GetRoadSpeedLimit(edge, pReader), nDirection == 1 ? 70 : 50);
    EXPECT_EQ(Helper::GetDirectedEdgeShapePoints(edge, vPoints, "RF", pReader), 2);
    ASSERT_EQ(Helper::GetDirectedEdgeCtInfos(edge, vRestrictions, "RF", pReader), 1);
    EXPECT_EQ(vRestrictions[0].edgeEnd, nDirection);
    ASSERT_EQ(Helper::GetRawTMCId(edge, "RF", pReader, vLocations), 1);
    EXPECT_EQ(vLocations.back().m_szText[0], nDirection == 1 ? '1' : 'F');
  }
  EXPECT_EQ(vPoints, (Points{{1, 2}, {3, 4}, {3, 4}, {1, 2}}));
  EXPECT_EQ(Helper::GetRoadSpeedLimit({m_bare, 1}, pReader), -1);
  EXPECT_EQ(Helper::GetDirectedEdgeShapePoints({m_bare, 1}, vPoints, "RF", pReader), -1);
  EXPECT_EQ(Helper::GetDirectedEdgeShapePoints({m_road, 1}, vPoints, "ST", pReader), 0);
  EXPECT_EQ(Helper::GetReverseTrafficFlow(7), 3);

  std::vector<SpeedLimit> vLimits = {{30, 1}};
  Helper::GetRoadSpeedLimit(m_road, pReader, vLimits);
  EXPECT_THAT(vLimits, ElementsAre(FieldsAre(50, 3), FieldsAre(70, 2), FieldsAre(30, 1)));
}

TEST_F(RoadHelper, FindsEachListUnderItsName) {
  const BitWriter head = BitWriter().Align().U32(1).U32(7).U8(0).U8(1);
  m_map.Put<TollBoothImpl>(m_road, "TB", head);
  m_map.Put<BifurcationStdImpl>(m_road, "BF", BitWriter(head).Append(Bytes(9)));
  m_map.Put<TrafficSignalStdImpl>(m_road, "TS", BitWriter(head).Append(Bytes(9)));
  m_map.Put<JunctionViewImpl>(m_road, "JV", BitWriter(head).Append(Bytes(9)));
  m_map.Put<LaneConnectivityImpl>(m_road, "LC", BitWriter(head).U8(0));
  m_map.Put<SignRelationshipImpl>(m_road, "SR", BitWriter().Align().U32(1).Append(Bytes(10)));
  m_map.Put<NewSignRelationshipImpl>(m_road, "SP", BitWriter().Align().U8(1).Append(Bytes(10)));
  m_map.Put<LaneInfoStdImpl>(m_road, "Lane Information", BitWriter().U8(3).Flag(true));
  m_map.PutDownLinks(m_road, {{m_bare, 1}}, "Base Down Links");
  VeskReader* pReader = &m_map.Open();

  std::vector<TBInfo> vBooths(1);
  EXPECT_EQ(Helper::GetTollBooth(m_road, pReader, vBooths), 1);
  EXPECT_EQ(vBooths.at(1).id, 7u);
  std::vector<BFInfo> vForks;
  EXPECT_EQ(Helper::GetBF(m_road, "RF", pReader, vForks), 1);
  std::vector<TSInfo> vSignals;
  EXPECT_EQ(Helper::GetTrafficSignal(m_road, "RF", pReader, vSignals), 1);
  std::vector<JunctionViewInfo> vViews;
  EXPECT_EQ(Helper::GetJunctionView(m_road, "RF", pReader, vViews), 1);
  std::vector<LCInfo> vConnections;
  EXPECT_EQ(Helper::GetLaneConnectivity(m_road, "RF", pReader, vConnections), 1);
  EXPECT_EQ(Helper::GetSignPostRelationShip(m_road, "RF", pReader, nullptr), 1);
  EXPECT_EQ(Helper::GetSignPostRelationShipEx(m_road, "RF", pReader, nullptr), 1);
  EXPECT_EQ(Helper::GetBaseDownlinks(m_road, "RF", pReader, nullptr), 1);

  std::vector<LaneInformation> vLanes(9);
  std::vector<unsigned char> vDividers(9);
  Helper::GetLaneInfo(m_road, "RF", pReader, vLanes);
  Helper::GetLaneDivider(m_road, "RF", pReader, vDividers);
  EXPECT_EQ(Helper::GetLaneNumber(m_road, "RF", pReader), 3);
  EXPECT_EQ(vLanes.size(), 3u);
  EXPECT_EQ(vDividers.size(), 2u);
}

TEST_F(RoadHelper, StopsAtSixteenEdgesOfARingThatNeverCloses) {
  m_map.Link({m_road, 1}, {m_bare, 0});
  m_map.Link({m_bare, 0}, {m_bare, 0});
  ConnectedEdges aEdges;
  EXPECT_EQ(Helper::GetConnectedEdges({m_road, 1}, aEdges, &m_map.Open()), 16);

  EdgeChain vReversed;
  Helper::ReverseDirectedEdges({{m_road, 0}, {m_road, 1}, {m_bare, 0}}, 1, 9, vReversed);
  EXPECT_EQ(vReversed, (EdgeChain{{m_bare, 1}, {m_road, 0}}));
}

TEST_F(RoadHelper, ListsTheCamerasThatHaveAPointAndARecord) {
  const FeatureId camera = m_map.Add("CAM"), blind = m_map.Add("CAM");
  for (const FeatureId id : {camera, blind}) {
    m_map.Put<PointStdImpl>(id, "ShapePoint", EncodePointStd({-1500000, 250000}));
  }
  m_map.Put<CameraInfoCompStdImpl>(camera, "Camera Info Comp",
                                   BitWriter().U16(90).U16(50).U16(0xFFFF));
  m_map.Put<VeskMultiFeatIdsImpl>(m_road, "Cam Ids", FeatureIdListRecord({blind, camera, {9, 9}}));
  std::vector<SpeedCamera> vCameras;
  Helper::GetSpeedCamera(m_road, "RF", &m_map.Open(), vCameras);
  EXPECT_THAT(vCameras, ElementsAre(FieldsAre(BinPoint(-1500000, 250000), 90, 50, -1)));
}

TEST_F(RoadHelper, PrefersOfficialNamesToRouteNumbersAndThoseToAlternates) {
  const auto street = [&](const char* szName) {
    const FeatureId id = m_map.Add("ST");
    m_map.Put<SingleNameV3Impl>(id, "Street Name",
                                BitWriter().TerminatedText(szName).TerminatedText(""));
    return RoadStreet{{id, id}};
  };
  RoadAddress named = {m_road, {street("Elm")}, {street("Old")}, {street("A9")}};
  named.m_vOfficial[0].m_vStretches = {Stretch({}, {12, 20, kSchemeEven})};
  const RoadAddress numbered = {m_map.Add("RF"), {}, named.m_vAlternative, named.m_vRouteNumbers};
  const StreetAddressWriter writer({named, numbered});
  for (const RoadAddress& road : {named, numbered}) {
    m_map.Put<StreetAddressV4Impl>(road.m_road, "Address", writer.Record(road),
                                   writer.CommonData());
  }
  const FeatureId shortcut = m_map.Add("SC_2");
  BitWriter expansion = BitWriter().U8(2).Bits(0, 2).Id(m_road).Id(numbered.m_road);
  m_map.Put<ScExpandStdImpl>(shortcut, "ScExpand", expansion.U8(0).U8(1).Flag(true).U8(1).U8(2));
  VeskReader* pReader = &m_map.Open();

  std::vector<BaseEdgeSummary> vSummaries;
  ShortcutCommon::GetShortcutSummary({shortcut, 1}, pReader, vSummaries);
  EXPECT_THAT(vSummaries, ElementsAre(FieldsAre("Elm", 1), FieldsAre("A9", 2)));
  std::vector<NAV_StreetName> vNames;
  EXPECT_EQ(Helper::GetStreetNameEx(m_road, "RF", vNames, pReader), 3);
  EXPECT_THAT(vNames,
              ElementsAre(FieldsAre(StreetNameType{1}, "Elm"), FieldsAre(StreetNameType{2}, "A9"),
                          FieldsAre(StreetNameType{3}, "Old")));
  std::vector<StreetAddressEx> vStreets;
  EXPECT_EQ(Helper::GetStreetONAddress(numbered.m_road, "RF", pReader, vStreets), -1);
  ASSERT_EQ(Helper::GetStreetAddress(m_road, "RF", pReader, vStreets), 2);
  EXPECT_STREQ(vStreets[1].GetStreetName(), "Old");
  EXPECT_EQ(Helper::GetDoorNum(m_road, "RF", pReader), "12");
}

TEST_F(RoadHelper, ReadsRingsAndCountsCoordinates) {
  const Points vRing = {{0, 0}, {0, 9}, {9, 0}, {0, 0}};
  m_map.Put<PolygonStdImpl>(m_road, "ShapeRing", EncodePolygonStd({vRing}));
  VeskReader* pReader = &m_map.Open();
  Points vPoints(1);
  EXPECT_EQ(Helper::GetShapeRingPoints(m_bare, "RF", vPoints, pReader), 1);
  EXPECT_EQ(Helper::GetShapeRingPoints(m_road, "RF", vPoints, pReader), 4);
  EXPECT_EQ(vPoints, vRing);

  std::map<int, int> longitudes, latitudes;
  Helper::InsertMapData({{1, 2}, {1, 3}}, longitudes, latitudes);
  EXPECT_THAT(longitudes, ElementsAre(Pair(1, 2)));
  EXPECT_THAT(latitudes, ElementsAre(Pair(2, 1), Pair(3, 1)));
}

TEST(RoadQueries, FindRoadsNearAPointAndListTheirStatistics) {
  RouteMap map(9);
  map[0].m_nLength = 77;
  VeskReader* pReader = &map.Open(RouteForm::kPlain);
  std::vector<FeatureId> vRoads;
  Helper::QueryBaseEdges({4, 5}, 1, vRoads, pReader);
  EXPECT_THAT(vRoads, testing::UnorderedElementsAre(map[3].m_id, map[4].m_id, map[5].m_id));

  // Each step is 1.67 metres.
  const Points vPoints = {{5, 0}, {5, 15}, {5, 30}};
  std::ostringstream out;
  Helper::ShapePointsToStatistics({2, 3}, {{5, 15}}, out);
  Helper::ShapePointsToStatistics_AFLF({2, 3}, vPoints, out, pReader);
  Helper::ShapePointsToStatistics_RF(map[0].m_id, vPoints, out, pReader);
  EXPECT_EQ(out.str(), "2,3,0,15,5\n2,3,3,2\n0," + std::to_string(map[0].m_id.Index()) + ",3,77\n");
}

TEST(RoadQueries, FindRoadsNearAPointOnBothSidesOfThe180thMeridian) {
  // Keys round the whole earth, in cells fine enough for short roads. The first road lies 0.3
  // degrees west of the meridian, the others 0.2 and 0.9 east of it.
  MapWriter map;
  SetSpec layout{"RF", kGeometryPolyline};
  layout.m_coverage = {-BinPoint::kMaxX, -1000000, BinPoint::kMaxX, 1000000};
  layout.m_nDeepestLevel = 15;
  SetWriter& roads = map.AddSet(layout);
  const int nShape = roads.AddAttribute(LineAttribute());
  for (const int32_t x :
       {BinPoint::kMaxX - 300000, -BinPoint::kMaxX + 200000, -BinPoint::kMaxX + 900000}) {
    const Points vShape = {{x, 0}, {x + 10, 10}};
    roads.Put(roads.AddFeature(BoundsOf(vShape)), nShape, EncodeLine(vShape));
  }
  TestDataset data;
  RegisterShapeEncodings(data);
  ASSERT_EQ(data.Open(map), VESK_OK);

  for (const int32_t x : {BinPoint::kMaxX - 100000, BinPoint::kMaxX, -BinPoint::kMaxX + 50000}) {
    std::vector<FeatureId> vRoads;
    Helper::QueryBaseEdges({x, 5}, 500000, vRoads, &data.Reader());
    EXPECT_THAT(vRoads, testing::UnorderedElementsAre(roads.Id(0), roads.Id(1))) << x;
  }
}

TEST(RouteAttrAccess, ServesDatasetsSideBySideAndEdgesWithoutAttributes) {
  RouteMap roads(1);
  roads[0].m_nTrafficFlow = 1;
  EdgeMap shortcuts;
  const FeatureId shortcut = shortcuts.AddEdge("SC_3", 4), bare = shortcuts.Add("SC_3");
  shortcuts.Derive<FcShortcutAttrImpl>("SC_RA", {shortcut});
  VeskReader* pRoads = &roads.Open(RouteForm::kCompressed);
  VeskReader* pShortcuts = &shortcuts.Open();

  const RouteAttrAccess& access = RouteAttrAccess::Instance();
  EXPECT_EQ(access.GetTrafficDirectionFlow(DirectedEdgeId(roads[0].m_id, 0), pRoads), 2);
  EXPECT_EQ(access.GetPriority(shortcut, pShortcuts), 3);
  EXPECT_TRUE(access.IsTrafficDirectionFlowOpen(roads[0].m_id, pRoads, true));
  EXPECT_EQ(access.GetShortcutLevel(shortcut, pShortcuts), 2);
  EXPECT_EQ(access.GetShortcutLevel(roads[0].m_id, pRoads), 0);

  DirectedEdgeId edge;
  const Restriction* pRestrictions = nullptr;
  EXPECT_FALSE(access.GetDownLink(bare, pShortcuts, edge));
  EXPECT_EQ(access.GetRestrictions(bare, pShortcuts, &pRestrictions, true), 0u);
  EXPECT_EQ(access.GetLength(shortcut, nullptr), 0u);
  EXPECT_EQ(access.GetRouteAttrs({}, pRoads), nullptr);
}

}  // namespace
}  // namespace test
