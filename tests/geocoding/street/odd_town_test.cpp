// Searches in a town that has what the map builder does not write: names in two languages and in
// Chinese, alternate names, point addresses, a bridge, and roads without a shape.
#include <gmock/gmock.h>

#include "geocoding/running_services.h"
#include "grid_town.h"
#include "plugin/common_attr/feature_id_impl.h"
#include "plugin/geocode_attr/multi_feature_ids_impl.h"
#include "plugin/geocode_attr/point_address_std_impl.h"
#include "plugin/geometry_attr/bounding_box_impl.h"
#include "plugin/geometry_attr/point_std_impl.h"
#include "plugin/geometry_attr/polyline_std_impl.h"
#include "plugin/rf_attr/street_address_v4_impl.h"
#include "quilo/geocoding/geo_coding_reader_guard.h"
#include "quilo/geocoding/rd_searcher.h"
#include "support/map_builder/map_folder.h"
#include "support/plugin/encoding_check.h"
#include "support/plugin/feature_id_writers.h"
#include "support/plugin/multi_lang_admin_writer.h"
#include "support/plugin/route_writer.h"
#include "support/plugin/shape_writers.h"
#include "support/plugin/street_address_writer.h"
#include "support/plugin/street_name_writer.h"

namespace test {
namespace {

using testing::ElementsAre;
using Texts = std::vector<std::string>;

// Each street has the one road of the same index. All start at one point.
enum StreetIndex : uint32_t {
  kHigh,
  kMill,
  kBridge,
  kGhost,
  kZhongshan,
  kZhongshanNorth,
  kOldRoute,
  kStreetCount
};
// Indexed by StreetIndex, so a new street needs its enumerator and its name at the same place in
// both lists. The index also sets the road's shape: road i ends at (2 2i).
constexpr const char* kNames[] = {"HIGH ST", "MILL LN",  "BRIDGE RD", "GHOST RD",
                                  "中山路",  "中山北路", "OLD ROUTE"};

// Builds the town in memory, and Write then puts it in a folder. The constructor adds the features
// of all three sets before it puts any attribute, because a street's record holds the ids of its
// area and its road. Street i and road i are added in the same pass, which gives them the same
// index.
class OddTown {
 public:
  // The map may store the letter of a house number in either case.
  explicit OddTown(std::string strLetteredNumber = "14A")
      : m_strLetteredNumber(std::move(strLetteredNumber)) {
    m_areas.AddFeature(m_box);
    for (uint32_t i = 0; i < kStreetCount; ++i) {
      m_streets.AddFeature(m_box);
      m_roads.AddFeature(m_box);
    }
    PutArea();
    PutStreets();
    PutShapesAndJunction();
    PutAddresses();
  }

  // Changes nothing in the town, so a temporary OddTown is enough to fill the folder of a service.
  void Write(const TempDir& folder) const {
    WriteMapFolder(folder.Path(), {{"town.vesk", &m_map}});
  }

 private:
  // The reference that this returns points into m_map, so it is good for as long as the OddTown
  // that holds the map.
  SetWriter& AddSet(const char* szType, VESK_GEOMETRY_TYPE eGeometry) {
    return m_map.AddSet({szType, eGeometry, {Grid(-100, -100), Grid(100, 100)}});
  }

  void PutArea() {
    // Two names of one area in two languages, with the French one first. The order matters to the
    // tests: a search without a place answers GENF, which shows that the answer is not simply the
    // first name stored.
    const PlaceNames names = {{"CHE", "GE", "GENEVE", "", "FRE"}, {"CHE", "GE", "GENF", "", "GER"}};
    const MultiLangAdminWriter admins({names});
    m_areas.Put(0, m_areas.AddAttribute(admins.Attribute()), admins.Record(names),
                admins.IndexKeys(names));
    m_areas.Put(0, m_areas.AddAttribute(AttributeOf<BoundingBoxImpl>("Bounding Box")),
                EncodeBoundingBox(m_box));
    m_areas.Put(0, m_areas.AddAttribute(AttributeOf<PointStdImpl>("City Center")),
                EncodePointStd(Grid(0, 0)));
  }

  void PutStreets() {
    const FeatureId areaId = m_areas.Id(0);
    std::vector<StreetNameWriter::Street> vNames;
    for (const char* szName : kNames) vNames.push_back({areaId.Index(), szName});
    const StreetNameWriter names(vNames);
    const int nBox = m_streets.AddAttribute(AttributeOf<BoundingBoxImpl>("Bounding Box"));
    const int nName = m_streets.AddAttribute(names.Attribute());
    const int nArea = m_streets.AddAttribute(AttributeOf<VeskFeatIdImpl>("Ad Id"));
    const int nRoads = m_streets.AddAttribute(AttributeOf<VeskMultiFeatIdsImpl>("Rd Ids"));
    const int nPoints = m_streets.AddAttribute(AttributeOf<PointAddressStdImpl>("Point Address"));
    for (uint32_t i = 0; i < kStreetCount; ++i) {
      m_streets.Put(i, nBox, EncodeBoundingBox(m_box));
      m_streets.Put(i, nName, names.Record(kNames[i]), names.Keys(areaId.Index(), kNames[i]));
      m_streets.Put(i, nArea, BitWriter().Id(areaId));
      // A list of one road for each street. Mill Ln's road is thus not in the list of OLD ROUTE;
      // the tie between those two is made by the road's address in PutAddresses.
      m_streets.Put(i, nRoads, FeatureIdListRecord({m_roads.Id(i)}));
    }

    BitWriter points;
    points.Align().U16(3);
    for (const int nRow : {1, 2, 3}) points.I32(Grid(nRow, 9).m_nX).I32(Grid(nRow, 9).m_nY);
    points.U8(1).U16(14).U8(2).U8(1).U16(14).U8(2).U8(2).U16(12).U8(2).U16(14).U8(5);
    // The byte before each text is its length, so a lettered number passed to the constructor must
    // have three bytes, as 14A and 14a do. The numbers written above and the texts here describe
    // the same three points, at (1 9), (2 9) and (3 9), and have to be changed together.
    points.U8(2).Text("14").U8(3).Text(m_strLetteredNumber).U8(5).Text("12-14");
    // One street alone gets stored points, so 中山北路 can show what is offered where there are none.
    m_streets.Put(kZhongshan, nPoints, points);
  }

  // Road i runs from (0 0) to (2 2i).
  void PutShapesAndJunction() {
    std::vector<RoadRoute> vRoutes;
    for (uint32_t i = 0; i < kStreetCount; ++i) vRoutes.push_back({m_roads.Id(i), 222});
    // All three roads meet at (0 0), but the bridge's end lies one grade level higher than the
    // others. This is what keeps High St from having a junction with Bridge Rd although the roads
    // are joined just below.
    vRoutes[kBridge].m_aEnds[0].m_nGradeLevel = 1;
    JoinRoads({{&vRoutes[kHigh], false}, {&vRoutes[kBridge], false}, {&vRoutes[kMill], false}});
    const RouteWriter routes(RouteForm::kPlain, vRoutes);
    const int nRoute = m_roads.AddAttribute(routes.Attribute());
    const int nShape = m_roads.AddAttribute(AttributeOf<PolylineStdImpl>("ShapeLine"));
    for (uint32_t i = 0; i < kStreetCount; ++i) {
      m_roads.Put(i, nRoute, routes.Record(vRoutes[i]));
      // The ghost road keeps its route and its addresses and lacks just the shape, so its name and
      // numbers can still be found but lead to no position.
      if (i != kGhost) m_roads.Put(i, nShape, EncodePolylineStd({Grid(0, 0), Grid(2, 2 * i)}));
    }
  }

  // Every road has the numbers 10 to 20. Mill Lane is also the old route, with 50 to 60.
  void PutAddresses() {
    // Makes the entry of one street on a road, with the same street id twice and even numbers from
    // nFrom to nFrom + 10 in one of the two ranges. The other range is left empty.
    const auto street = [&](uint32_t nStreet, uint32_t nFrom) {
      const FeatureId id = m_streets.Id(nStreet);
      return RoadStreet{{id, id}, {Stretch({nFrom, nFrom + 10, kSchemeEven}, {})}};
    };
    std::vector<RoadAddress> vAddresses;
    for (uint32_t i = 0; i < kStreetCount; ++i) {
      vAddresses.push_back({m_roads.Id(i), {street(i, 10)}});
    }
    // Must come before the writer is built, since the writer is given the addresses of all roads
    // at once and its common data goes into the attribute that every record is put under.
    vAddresses[kMill].m_vAlternative = {street(kOldRoute, 50)};
    const StreetAddressWriter writer(vAddresses);
    const int nAddress =
        m_roads.AddAttribute(AttributeOf<StreetAddressV4Impl>("Address", writer.CommonData()));
    for (uint32_t i = 0; i < kStreetCount; ++i) {
      m_roads.Put(i, nAddress, writer.Record(vAddresses[i]));
    }
  }

  const std::string m_strLetteredNumber;
  const BinRectangle m_box{Grid(-1, -1), Grid(5, 15)};
  MapWriter m_map;
  // These three references are initialised through AddSet, which uses m_map, and members are
  // initialised in the order of their declaration. They must therefore stay below m_map.
  SetWriter& m_areas = AddSet("AD", kGeometryBoundingBox);
  SetWriter& m_streets = AddSet("ST", kGeometryBoundingBox);
  SetWriter& m_roads = AddSet("RF", kGeometryPolyline);
};

// Each as its match type, number, street and position.
Texts OffersOf(const RunningServices& services, const char* szText) {
  // The return code is not looked at, so a failed lookup shows up as a list that differs from the
  // expected one. A number and its street are joined without a space, as in "0 14中山路(1 9)".
  std::vector<StreetAddress> vFound;
  services.Geocoding().GetDoorNumberCandidates("CHE", "GE", "GENF", szText, vFound);
  Texts texts;
  for (const StreetAddress& a : vFound) {
    texts.push_back(std::to_string(a.m_nMatchType) + ' ' + a.m_strHouseNumber + a.m_strStreet +
                    GridText(a));
  }
  return texts;
}

class OddTownSearch : public testing::Test {
 protected:
  Texts Search(const char* szLine1, const char* szLine2 = "") const {
    std::vector<quilo::FullAddress> vResults;
    // The position (0 0) is the start of every road, and it lets a search with an empty second
    // line find the town.
    m_services.Geocoding().GetAddressCandidates({szLine1, szLine2, GridPosition(0, 0), "CHE", {}},
                                                vResults);
    Texts texts;
    for (const quilo::FullAddress& result : vResults) {
      texts.push_back(result.m_strLine1 + ", " + result.m_combined.m_strCity +
                      GridText(result.m_combined));
    }
    return texts;
  }

  Texts Offers(const char* szText) const { return OffersOf(m_services, szText); }

  const RunningServices m_services{[](const TempDir& folder) { OddTown().Write(folder); }};
  const Admin m_genf{"CHE", "GE", "GENF", ""};
};

TEST_F(OddTownSearch, TakesAPlaceInAnyLanguageAndElseAnswersInThatOfTheCountry) {
  // Without a number the answer is the middle of the road: High St runs from (0 0) to (2 0), which
  // gives (1 0). Number 12 is a fifth of the way from 10 to 20, which gives 0.4.
  EXPECT_THAT(Search("High St", "Geneve"), ElementsAre("HIGH ST, GENEVE(1 0)"));
  EXPECT_THAT(Search("12 High St", "Genf"), ElementsAre("12 HIGH ST, GENF(0.4 0)"));
  EXPECT_THAT(Search("12 High St"), ElementsAre("12 HIGH ST, GENF(0.4 0)"));
}

TEST_F(OddTownSearch, KnowsARoadByItsAlternateName) {
  // 52 is outside Mill Ln's own 10 to 20 but a fifth of the way through the 50 to 60 of the
  // alternate street, so it lies at (0.4 0.4) on the way to (2 2). The answer keeps the name that
  // was asked for.
  EXPECT_THAT(Search("52 Mill Ln"), ElementsAre("52 MILL LN, GENF(0.4 0.4)"));
  EXPECT_THAT(Search("High St @ Old"), ElementsAre("HIGH ST @ OLD ROUTE, GENF(0 0)"));
}

TEST_F(OddTownSearch, FindsNoJunctionWithABridge) {
  EXPECT_THAT(Search("High St @ Mill"), ElementsAre("HIGH ST @ MILL LN, GENF(0 0)"));
  EXPECT_THAT(Search("High St @ Bridge"), ElementsAre());
}

TEST_F(OddTownSearch, GivesNoResultWithoutAPosition) {
  // Asks both within the named place and around the position, as the rule has to hold either way.
  for (const char* szPlace : {"Genf", ""}) {
    EXPECT_THAT(Search("12 Ghost Rd", szPlace), ElementsAre());
    EXPECT_THAT(Search("Ghost Rd", szPlace), ElementsAre());
  }
  EXPECT_THAT(Offers("Ghost Rd12"), ElementsAre());
}

TEST_F(OddTownSearch, MatchesChineseNamesByPrefix) {
  EXPECT_THAT(Search("中山", "Genf"), ElementsAre("中山路, GENF(1 4)", "中山北路, GENF(1 5)"));
  // The third character already differs from that of 中山北路, so the longer text leaves one street.
  EXPECT_THAT(Search("中山路", "Genf"), ElementsAre("中山路, GENF(1 4)"));
}

TEST_F(OddTownSearch, OffersStoredPointsBeforePlacesOnTheRoad) {
  // 14 fits two stored points directly, as 14 and 14A, and then the point for 12-14, which comes
  // last with match type 2.
  EXPECT_THAT(Offers("中山路14"),
              ElementsAre("0 14中山路(1 9)", "0 14A中山路(2 9)", "2 12-14中山路(3 9)"));
  EXPECT_THAT(Offers("中山路14a"), ElementsAre("0 14A中山路(2 9)"));
  // No stored point has 10, so the road itself is used, with match type 1 and 号 after the number.
  // 10 is the first number of the road but is placed a twentieth of the way to (2 8), not on the
  // junction; 20 on 中山北路 stops as far short of (2 10). A typed 号 is not doubled.
  EXPECT_THAT(Offers("中山路10"), ElementsAre("1 10号中山路(0.1 0.4)"));
  EXPECT_THAT(Offers("中山北路20号"), ElementsAre("1 20号中山北路(1.9 9.5)"));
}

TEST(OddTownNumbers, PreferTheWholeNumberWhateverCaseTheMapStoresItsLetterIn) {
  const RunningServices services([](const TempDir& folder) { OddTown("14a").Write(folder); });
  EXPECT_THAT(OffersOf(services, "中山路14a"), ElementsAre("0 14a中山路(2 9)"));
  EXPECT_THAT(OffersOf(services, "中山路14"),
              ElementsAre("0 14中山路(1 9)", "0 14a中山路(2 9)", "2 12-14中山路(3 9)"));
}

TEST_F(OddTownSearch, GathersTheRoadsOfAStreetAndReadsTheirAddresses) {
  const quilo::GeoCodingReaderGuard guard;
  RdSearcher searcher(guard.m_pReader);
  EXPECT_FALSE(searcher.Search({QueryType::kPrefix, m_genf, "NOWHERE"}));
  // High St's road is found first on purpose: the single id after the next search shows that a
  // search replaces the roads of the one before.
  ASSERT_TRUE(searcher.Search({QueryType::kPrefix, m_genf, "HIGH"}));
  ASSERT_TRUE(searcher.Search({QueryType::kPrefix, m_genf, "MILL"}));
  ASSERT_EQ(searcher.m_vRoadIds.size(), 1u);

  std::vector<Admin> vAdmins;
  std::set<std::string> names;
  searcher.GetAddress(searcher.m_vRoadIds[0], vAdmins, names);
  // The area is in the list twice, as the vector does not merge equal entries, while the names go
  // into a set.
  EXPECT_THAT(vAdmins, ElementsAre(m_genf, m_genf));
  EXPECT_THAT(names, ElementsAre("MILL LN", "OLD ROUTE"));

  FeatureId roadId;
  HouseNumberRange range;
  const auto holds = [&](int nNumber) {
    return searcher.MatchDoorNumberInNetwork(searcher.m_vRoadIds[0], nNumber, m_genf, "MILL LN",
                                             roadId, range);
  };
  // 13 is accepted on a road of even numbers, so the match goes by the range alone and not by
  // parity.
  EXPECT_TRUE(holds(13));
  EXPECT_EQ(roadId, searcher.m_vRoadIds[0]);
  EXPECT_FALSE(holds(52)) << "only official names count";
}

}  // namespace
}  // namespace test
