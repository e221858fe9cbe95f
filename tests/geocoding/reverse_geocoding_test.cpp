/*
 * Asks the reverse geocoder which streets lie near a point, on maps whose distances and headings
 * can be worked out by hand. Most tests draw a few roads, start RunningServices on them and read
 * the answers through StreetsAt as "street @ cross street", or call Process for the single nearest
 * address. One test measures the roads itself and compares. The later ones write the road, street
 * and state sets by hand, to cover files that arrive late, names in two languages, ramps and state
 * outlines.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <thread>

#include "engine/reader/vesk_dataset_pool.h"
#include "handmade_map.h"
#include "plugin/common_attr/multi_name_std_impl.h"
#include "plugin/common_attr/single_name_v3_impl.h"
#include "plugin/geometry_attr/polygon_std_impl.h"
#include "plugin/geometry_attr/polyline_std_impl.h"
#include "plugin/rf_attr/street_address_v4_impl.h"
#include "quilo/geocoding/positions.h"
#include "quilo/geocoding/rgc_proxy.h"
#include "quilo/service/reader_guard.h"
#include "support/engine/shape_sets.h"
#include "support/plugin/route_writer.h"
#include "support/plugin/street_address_writer.h"

namespace test {
namespace {

using namespace quilo;
using testing::ElementsAre;
using testing::IsEmpty;
using Texts = std::vector<std::string>;

const Place kElmford{"USA", "OR", "Elmford"};

// Points are given in steps of about a metre, north and east of the town's corner.
BinPoint P(int nNorth, int nEast) { return At(44 + nNorth / 1e5, -123 + nEast / 1e5); }

// Each road belongs to the one town, whose centre is the corner from which P counts. The two empty
// fields of a road are left at nothing, as these tests need just its name and shape.
MapSource Town(const std::vector<std::pair<std::string, Points>>& vRoads) {
  MapSource source;
  source.m_vCities.push_back({kElmford, P(0, 0)});
  for (const auto& [strName, vShape] : vRoads) {
    source.m_vRoads.push_back({kElmford, strName, {}, {}, vShape});
  }
  return source;
}

// Main St runs north from Ash St to Oak St in three roads, the last drawn against the others. Only
// a road without a name leaves it in between.
MapSource MainStreet() {
  // Main St is 800 steps long and changes its nearer end at 400. The two Lone Rds form a closed
  // loop some 5.5 km south of the rest, so that street meets nothing but itself.
  return Town({{"Main St", {P(0, 0), P(200, 0)}},
               {"Main St", {P(200, 0), P(600, 0)}},
               {"Main St", {P(800, 0), P(600, 0)}},
               {"Ash St", {P(0, 0), P(0, 300)}},
               {"Oak St", {P(800, 0), P(800, 300)}},
               {"", {P(600, 0), P(600, 3000)}},
               {"Lone Rd", {P(-5000, 0), P(-5000, 100)}},
               {"Lone Rd", {P(-5000, 100), P(-4900, 50), P(-5000, 0)}}});
}

// Each as "street @ cross street".
Texts StreetsAt(BinPoint point, double dHeading = ServiceRgc::kNoHeading) {
  // The question goes to the shared service, so a RunningServices has to be alive in the calling
  // test. The result code is checked here against the list: nothing found and an empty list must
  // go together.
  std::vector<RgcAddress> vAddresses;
  const int nResult = ServiceRgc::GetInstance()->Process(ToLatLon(point), dHeading, 0, vAddresses);
  EXPECT_EQ(nResult, vAddresses.empty() ? kNothingFound : kSuccess);
  Texts vStreets;
  for (const RgcAddress& address : vAddresses) {
    vStreets.push_back(address.m_strStreet + " @ " + address.m_strCrossStreet);
  }
  return vStreets;
}

// A step east is about 0.72 of a step north at this latitude. From P(600, 1500) the end of Oak St
// is thus 886 steps away, that of Ash St 1051 and Main St 1079, which gives the order. The road
// without a name is nearer than all three and is not answered. P(-7010, 50) lies 2010 steps south
// of Lone Rd.
TEST(ReverseGeocoding, NamesEachNearStreetOnceWithItsNearerCrossStreet) {
  const struct {
    BinPoint point;
    Texts vExpected;
  } cases[] = {
      {P(390, 5), {"Main St @ Ash St"}},
      {P(410, 5), {"Main St @ Oak St"}},
      {P(200, 5), {"Main St @ Ash St"}},
      {P(10, 20), {"Ash St @ Main St", "Main St @ Ash St"}},
      {P(10, 0), {"Main St @ Ash St", "Ash St @ Main St"}},  // standing on the street
      {P(0, 0), {"Ash St @ Main St", "Main St @ Ash St"}},
      {P(600, 1500), {"Oak St @ Main St", "Ash St @ Main St", "Main St @ Oak St"}},
      {P(-4990, 50), {"Lone Rd @ "}},
      {P(-7010, 50), {}},  // in the last box, but beyond the radius
      {BinPoint(BinPoint::kMaxX, BinPoint::kMaxY), {}},
  };
  for (const MapForm eForm : {MapForm::kCompact, MapForm::kPlain}) {
    const RunningServices services(MainStreet(), eForm);
    // The second round runs after the cached map data has been dropped, so each answer is also
    // checked when it has to be read again on a running service.
    for (const char* szRound : {"first", "cleared"}) {
      for (const auto& c : cases) {
        EXPECT_EQ(StreetsAt(c.point), c.vExpected)
            << c.point.m_nY << " " << c.point.m_nX << " " << szRound;
      }
      VeskDatasetPool::GetInstance().ClearCache();
    }
  }
}

TEST(ReverseGeocoding, MeasuresTheShorterWayAcrossThe180thMeridian) {
  const Place labasa{"FJI", "Northern", "Labasa"};
  MapSource source;
  source.m_vCities.push_back({labasa, At(-17, 179.99)});
  for (const auto& [szName, dLon] : {std::pair("East Rd", 179.99), {"West Rd", -179.9995}}) {
    source.m_vRoads.push_back({labasa, szName, {}, {}, {At(-17.01, dLon), At(-16.99, dLon)}});
  }
  const RunningServices services(source);

  // West Rd lies about 60 m from the first three, and East Rd about 1 km. A box holds all the
  // roads that it meets.
  const struct {
    BinPoint point;
    Texts vExpected;
    int32_t nLon;  // of the nearest point
  } cases[] = {{At(-17, 179.9999), {"West Rd @ "}, -17999950},
               {At(-17, 180), {"West Rd @ "}, -17999950},
               {At(-17, -179.9989), {"West Rd @ "}, -17999950},
               {At(-17, 179.9951), {"East Rd @ ", "West Rd @ "}, 17999000},
               {At(-17, -179.985), {"West Rd @ "}, -17999950},
               {At(-17, 179.975), {"East Rd @ "}, 17999000}};
  for (const auto& c : cases) {
    EXPECT_EQ(StreetsAt(c.point), c.vExpected) << c.point.m_nX;
    BaseStreetAddress address;
    ASSERT_EQ(services.Rgc().Process(ToLatLon(c.point), address), kSuccess) << c.point.m_nX;
    // The nearest point keeps the sign of its own side: asked from 179.9999, the answer on West Rd
    // is -17999950 and not a value past 18000000.
    EXPECT_EQ(address.m_nLon, c.nLon) << c.point.m_nX;
  }
}

// Metres on a sphere of the earth's radius, between points in millionths of a degree.
double MetresBetween(BinPoint a, BinPoint b) {
  const double dRadians = 3.141592653589793 / 180 / 1e6;
  const double dLatA = a.m_nY * dRadians, dLatB = b.m_nY * dRadians;
  // Half the differences go into the haversine formula, which stays exact for points a few
  // centimetres apart, where an arc cosine of a value close to 1 would lose its digits.
  // Differences are not wrapped at 180 degrees, so both points must lie on the same side.
  const double dHalfNorth = (dLatB - dLatA) / 2, dHalfEast = (b.m_nX - a.m_nX) * dRadians / 2;
  const double dHaversine =
      std::sin(dHalfNorth) * std::sin(dHalfNorth) +
      std::cos(dLatA) * std::cos(dLatB) * std::sin(dHalfEast) * std::sin(dHalfEast);
  return 2 * 6378137 * std::asin(std::sqrt(dHaversine));
}

// A road with its distance from the question and the point on it, the foot, where that distance is
// reached.
struct NearestRoad {
  double dMetres;
  std::string strName;
  BinPoint foot;
};

// Every road's nearest point among points a few centimetres apart along it, the nearest road first.
std::vector<NearestRoad> RoadsByDistance(const MapSource& source, BinPoint point) {
  constexpr int kSteps = 10000;
  std::vector<NearestRoad> vRoads;
  for (const SourceRoad& road : source.m_vRoads) {
    // Starting from infinity, the first point that is tried replaces this. A road with fewer than
    // two points would keep the infinite distance and sort last.
    NearestRoad nearest{INFINITY, road.m_strName, {}};
    for (size_t i = 1; i < road.m_vShape.size(); ++i) {
      const BinPoint a = road.m_vShape[i - 1], b = road.m_vShape[i];
      for (int j = 0; j <= kSteps; ++j) {
        // The product needs 64 bits: a segment of 0.3 degrees spans 300000 units, and times 10000
        // that is more than 32 bits hold. Both ends of the segment are among the points, as j runs
        // from 0 to kSteps inclusive.
        const BinPoint along(a.m_nX + static_cast<int32_t>(int64_t{b.m_nX - a.m_nX} * j / kSteps),
                             a.m_nY + static_cast<int32_t>(int64_t{b.m_nY - a.m_nY} * j / kSteps));
        if (const double dMetres = MetresBetween(point, along); dMetres < nearest.dMetres) {
          nearest = {dMetres, road.m_strName, along};
        }
      }
    }
    vRoads.push_back(nearest);
  }
  std::sort(vRoads.begin(), vRoads.end(),
            [](const NearestRoad& a, const NearestRoad& b) { return a.dMetres < b.dMetres; });
  return vRoads;
}

// The first question lies on the corner itself. North Rd is then 89 m away on the equator, 64 m at
// 44 degrees, 38 m at 65 and 15 m at 80, while East Rd stays at 45 m. The right answer therefore
// changes with latitude, and an engine that compared plain degrees would choose East Rd each time.
TEST(ReverseGeocoding, NamesTheStreetNearestInMetresAndItsNearestPointAtAnyLatitude) {
  // In degrees from the town's corner. East Rd lies 45 m north of the corner, and North Rd 0.0008
  // degrees east of it, which is nearer where a degree of longitude is under 56 km.
  const std::pair<const char*, std::vector<std::pair<double, double>>> roads[] = {
      {"North Rd", {{-0.002, 0.0008}, {0.002, 0.0008}}},
      {"East Rd", {{0.0004, -0.003}, {0.0004, 0.0003}}},
      {"Slant Rd", {{-0.004, -0.004}, {-0.001, -0.001}}},
      {"Side Rd", {{-0.00304, 0.002}, {-0.00304, 0.003}}},
      {"Corner Rd", {{-0.00363, 0.00338}, {-0.00414, 0.00268}}}};
  // At the corner's latitude, the last lies 51 m from Side Rd, just beyond the first box searched,
  // and 60 m from Corner Rd, which crosses a corner of that box.
  const std::pair<double, double> questions[] = {
      {0, 0}, {-0.0022, -0.0018}, {0.0001, 0.0006}, {0.001, 0.0001}, {-0.0035, 0.0025}};
  for (const double dCornerLat : {44.0, 0.0, 65.0, -65.0, 80.0}) {
    const auto at = [&](std::pair<double, double> offset) {
      return At(dCornerLat + offset.first, -123 + offset.second);
    };
    MapSource source;
    source.m_vCities.push_back({kElmford, at({0, 0})});
    for (const auto& [szName, vOffsets] : roads) {
      Points vShape;
      for (const auto& offset : vOffsets) vShape.push_back(at(offset));
      source.m_vRoads.push_back({kElmford, szName, {}, {}, vShape});
    }
    const RunningServices services(source);
    for (const auto& question : questions) {
      const BinPoint point = at(question);
      const std::vector<NearestRoad> vNearest = RoadsByDistance(source, point);
      // The second road must be at least 15 percent farther than the first. A near tie could fall
      // either way by rounding, and would then say nothing about the engine.
      ASSERT_GT(vNearest[1].dMetres, 1.15 * vNearest[0].dMetres) << "no clear answer";
      BaseStreetAddress address;
      ASSERT_EQ(services.Rgc().Process(ToLatLon(point), address), kSuccess);
      EXPECT_EQ(address.m_strStreet, vNearest[0].strName) << dCornerLat << " " << question.first;
      // The answer is in hundred-thousandths of a degree, cut toward zero.
      const BinPoint answer(address.m_nLon * kPositionStep, address.m_nLat * kPositionStep);
      // Cutting loses up to 1.1 m in each direction, about 1.6 m for both, so 2 m leave little
      // room for anything but that loss.
      EXPECT_LT(MetresBetween(answer, vNearest[0].foot), 2) << dCornerLat << " " << question.first;
    }
  }
}

// Headings in these tests run from 0 in the west over 90 in the north to 180 in the east and 270
// in the south. One fits a road if it is less than 15 degrees off: 75.5 and 104.5 still count as
// north, 75 no longer does.
TEST(ReverseGeocoding, AHeadingChoosesTheDirectionOfTheCrossStreet) {
  const RunningServices services(MainStreet());
  // A road that is drawn northward has the heading 90.
  for (const double dHeading : {90.0, 75.5, 104.5}) {
    // Without a heading, Ash St would be the nearer one, 300 steps against 500. Oak St shows that
    // the direction of travel was followed.
    EXPECT_THAT(StreetsAt(P(300, 5), dHeading), ElementsAre("Main St @ Oak St")) << dHeading;
    // Turned round, the same headings point south, and there Ash St lies ahead although Oak St is
    // nearer.
    EXPECT_THAT(StreetsAt(P(500, 5), 360 - dHeading), ElementsAre("Main St @ Ash St")) << dHeading;
  }
  for (const double dHeading : {75.0, 0.0, 360.0, 450.0, std::nan("")}) {
    // A heading that fits no direction of the street, is out of range or is no number at all is
    // ignored, and the nearer cross street is given as if none had been passed.
    EXPECT_THAT(StreetsAt(P(300, 5), dHeading), ElementsAre("Main St @ Ash St")) << dHeading;
  }
  // Ash St ends in the east, and the other way is not tried.
  EXPECT_THAT(StreetsAt(P(5, 200), 180), ElementsAre("Ash St @ "));
}

// Taken plainly, the longitudes of the first road run from 179.9998 to -179.9998, a long way west,
// and its heading would come out as 0 instead of 180. In the second case 350 is ten degrees from
// due west, so the comparison must also pass over the jump from 360 to 0.
TEST(ReverseGeocoding, AHeadingAcrossThe180thMeridianIsTakenTheShortWayRound) {
  // Date Line Rd crosses the meridian from West St to East St, 42 m apart, and its drawing is its
  // direction of travel.
  const Place labasa{"FJI", "Northern", "Labasa"};
  const BinPoint west = At(-17, 179.9998), east = At(-17, -179.9998);
  const struct {
    Points vDateLineRd;
    BinPoint point;  // 3 m south of the road, 11 m from its start
    double dHeading;
    const char* szExpected;
  } cases[] = {{{west, east}, At(-17.00003, 179.9999), 180, "Date Line Rd @ East St"},
               {{east, west}, At(-17.00003, -179.9999), 350, "Date Line Rd @ West St"}};
  for (const auto& c : cases) {
    MapSource source;
    source.m_vCities.push_back({labasa, west});
    source.m_vRoads = {{labasa, "Date Line Rd", {}, {}, c.vDateLineRd},
                       {labasa, "West St", {}, {}, {At(-17.01, 179.9998), west}},
                       {labasa, "East St", {}, {}, {east, At(-17.01, -179.9998)}}};
    // The compact shape writer refuses a road that crosses the meridian.
    const RunningServices services(source, MapForm::kPlain);
    // The side streets end a few metres from the point and may be answered too, so the list is
    // searched for the one entry that matters.
    EXPECT_THAT(StreetsAt(c.point, c.dHeading), testing::Contains(c.szExpected)) << c.dHeading;
  }
}

TEST(ReverseGeocoding, GivesTheFootPointTruncatedAndLeavesOutputsAloneOnFailure) {
  const RunningServices services(Town({{"Slant St", {P(0, 0), P(300, 100)}}}));
  BaseStreetAddress address;
  // The foot lies 8.8 steps north and 2.9 east.
  ASSERT_EQ(services.Rgc().Process(ToLatLon(P(9, 2)), address), kSuccess);
  // This call and the next both fail and are given the address that was filled above. The
  // comparison at the end thus shows that neither has touched it.
  EXPECT_EQ(services.Rgc().Process({INT32_MIN, INT32_MAX}, address), kNothingFound);
  // A service object made on the spot has not been given a reader, unlike the running one.
  EXPECT_EQ(ServiceRgc().Process(ToLatLon(P(9, 2)), address), kNoReader);
  // The longitude of the foot is -12299997.1 in these units, and cutting toward zero gives
  // -12299997. The latitude, 4400008.8, becomes 4400008 and is not rounded up.
  EXPECT_THAT(address,
              testing::FieldsAre(4400008, -12299997, "", "Slant St", "Elmford", "", "OR", "USA"));
}

TEST(ReverseGeocoding, FollowsTheSettingsThatMakeSense) {
  std::vector<std::pair<std::string, Points>> vRoads;
  // Eleven lanes, one more than the ten that are returned by default, lie three steps apart, so
  // Lane 1 is the nearest to P(0, 0) and the order of the answers is known.
  for (int i = 1; i <= 11; ++i) {
    vRoads.push_back({"Lane " + std::to_string(i), {P(3 * i, -50), P(3 * i, 50)}});
  }
  const struct {
    const char* szSettings;
    size_t nStreets;
  } cases[] = {{"", 10},
               {R"(<MaxResultRecords value="3"/>)", 3},
               {R"(<MaxResultRecords value="0"/>)", 0},
               {R"(<MaxResultRecords value="-3"/>)", 10},
               {R"(<MaxSearchRadius value="0.0003"/>)", 0},
               {R"(<MaxSearchRadius value="nan"/>)", 10}};
  // Zero is obeyed as a limit and gives no street, whereas -3 and "nan" are ignored and the
  // default of ten holds.
  for (const auto& c : cases) {
    const RunningServices services(Town(vRoads), MapForm::kCompact,
                                   std::string("<ServiceRgc>") + c.szSettings + "</ServiceRgc>");
    Texts vExpected;
    // The lanes run side by side and do not meet, so nothing follows the "@".
    for (size_t i = 0; i < c.nStreets; ++i) vExpected.push_back(vRoads[i].first + " @ ");
    EXPECT_EQ(StreetsAt(P(0, 0)), vExpected) << c.szSettings;
  }
}

TEST(ReverseGeocoding, AnswersThreadsAlikeWhateverTheirQuota) {
  // The same work is done once with the default resources and once with a small quota that four
  // threads have to share between two services.
  for (const char* szSettings :
       {"",
        R"(<MaxTotalResourceCount maxRes="8"/><ServiceRgc maxRes="4"/><ServiceAC maxRes="4"/>)"}) {
    const RunningServices services(MainStreet(), MapForm::kCompact, szSettings);
    // Each round uses both services in turn, so the threads compete for the readers of either. The
    // map has no postal codes, and 97330 must not keep the one Elmford from being found.
    const auto search = [&](BinPoint point, const char* szExpected) {
      const BaseIntLatLon position = ToLatLon(point);
      for (int i = 0; i < 100; ++i) {
        EXPECT_THAT(StreetsAt(point), ElementsAre(szExpected));
        std::vector<AdminCenter> vPlaces;
        services.Geocoding().GetAdminCandidates("Elmford OR 97330", "", vPlaces, &position);
        EXPECT_EQ(vPlaces.size(), 1u);
      }
    };
    // Each thread has a point and an answer of its own. If the state of one search leaked into
    // another, a wrong street would show.
    std::thread threads[] = {std::thread(search, P(300, 5), "Main St @ Ash St"),
                             std::thread(search, P(500, 5), "Main St @ Oak St"),
                             std::thread(search, P(5, 200), "Ash St @ Main St"),
                             std::thread(search, P(-4990, 50), "Lone Rd @ ")};
    // The threads use the services and the lambda by reference, so they must end before either
    // goes out of scope.
    for (std::thread& thread : threads) thread.join();
  }
}

TEST(ReverseGeocoding, NeedsAMapWithRoads) {
  MapWriter map;
  AddOneCity(map);
  BaseStreetAddress address;
  // The map has a city but no roads. That is reported as a missing reader, not as a point without
  // streets.
  EXPECT_EQ(ServicesOn(map).Rgc().Process({50000, 50000}, address), kNoReader);
}

// Three roads in a row, northward from (0.5, 0.5), in a town with names in two languages: a ramp
// without a name; "Old Pike", which is also route "B 2"; and one known as "Old Pike" alone.
void AddCountryRoads(MapWriter& map, MapWriter& streetMap, MapWriter& roadMap) {
  // The three maps may be one and the same, or a file each. The ids tie them together: streets
  // refer to the area, and roads to streets and area, so the sets have to be filled in this order.
  const PlaceNames town = {{"DEU", "Bavaria", "Munich", "", "eng"},
                           {"DEU", "Bayern", "München", "", "ger"}};
  const FeatureId areaId = AddAreasAndCenters(map, {{town, At(0.5, 0.5)}}).front();

  SetWriter& streets = streetMap.AddSet({"ST"});
  const int nName = streets.AddAttribute(AttributeOf<SingleNameV3Impl>("Street Name"));
  const int nArea = streets.AddAttribute(AttributeOf<VeskFeatIdImpl>("Ad Id"));
  for (const char* szName : {"Old Pike", "B 2"}) {
    const uint32_t nStreet = streets.AddFeature(At(0.5, 0.5));
    streets.Put(nStreet, nName, BitWriter().TerminatedText(szName).TerminatedText(""));
    streets.Put(nStreet, nArea, BitWriter().Id(areaId));
  }
  const RoadStreet pike{{streets.Id(0), streets.Id(0)}}, route{{streets.Id(1), streets.Id(1)}};
  // The name is given for one side of the road and the other side has an empty id, yet the road
  // still has to be found under it.
  const RoadStreet pikeOnTheLeft{{streets.Id(0), FeatureId()}};

  SetWriter& roads = roadMap.AddSet({"RF", kGeometryPolyline});
  std::vector<Points> vShapes;
  for (int i = 0; i < 3; ++i) {
    // Road i runs from 0.5 + i * 0.01 north to 0.51 + i * 0.01, so each begins exactly where the
    // one before ends.
    vShapes.push_back({At(0.5 + i * 0.01, 0.5), At(0.51 + i * 0.01, 0.5)});
    roads.AddFeature(BoundsOf(vShapes.back()));
  }
  std::vector<RoadRoute> vRoutes = {{roads.Id(0)}, {roads.Id(1)}, {roads.Id(2)}};
  vRoutes[0].m_nSubRoadType = 5;
  // The flag tells which end is meant: the end of the first road, at 0.51, meets the start of the
  // second. The joins are entered in the routes themselves, so they must be made before the writer
  // takes the routes.
  JoinRoads({{&vRoutes[0], true}, {&vRoutes[1], false}});
  JoinRoads({{&vRoutes[1], true}, {&vRoutes[2], false}});
  // The ramp has no street through which its town could be found, so its record names the area
  // itself, for both sides. The other two reach the town through their streets.
  const std::vector<RoadAddress> vAddresses = {{roads.Id(0), {}, {}, {}, {areaId, areaId}},
                                               {roads.Id(1), {}, {pike}, {route}},
                                               {roads.Id(2), {}, {pikeOnTheLeft}}};
  const RouteWriter routes(RouteForm::kPlain, vRoutes);
  // The writer needs all the addresses at once, because the attribute holds data that the records
  // share. It has to be added with that data before a record can be put.
  const StreetAddressWriter addresses(vAddresses);
  const int nRoute = roads.AddAttribute(routes.Attribute());
  const int nShape = roads.AddAttribute(AttributeOf<PolylineStdImpl>("ShapeLine"));
  const int nAddress =
      roads.AddAttribute(AttributeOf<StreetAddressV4Impl>("Address", addresses.CommonData()));
  for (uint32_t i = 0; i < vShapes.size(); ++i) {
    roads.Put(i, nRoute, routes.Record(vRoutes[i]));
    roads.Put(i, nShape, EncodePolylineStd(vShapes[i]));
    roads.Put(i, nAddress, addresses.Record(vAddresses[i]));
  }
}

void AddCountryRoads(MapWriter& map) { AddCountryRoads(map, map, map); }

// The same with the streets and the roads in files of their own, one of which comes late.
class LateFile : public testing::Test {
 protected:
  static constexpr uint16_t kStreetSet = 2, kRoadSet = 3;

  // The map is written complete, with the late file listed, and the file is renamed before the
  // services start. They thus know of a file that they cannot open.
  RunningServices StartWithout(const char* szFile) {
    return RunningServices([&](const TempDir& folder) {
      // The numbers given to the writers become part of the ids, so that a test can ask for a road
      // by {kRoadSet, 0}.
      MapWriter areas, streets(kStreetSet), roads(kRoadSet);
      AddCountryRoads(areas, streets, roads);
      WriteMapFolder(folder.Path(), {{"base.vesk", &areas},
                                     {"streets.vesk", &streets, "streets", true},
                                     {"roads.vesk", &roads, "roads", true}});
      m_strPath = folder.Path(szFile);
      std::filesystem::rename(m_strPath, m_strPath + ".late");
    });
  }
  // Gives the file its listed name again while the services run. StartWithout must have been
  // called first, as it sets the path.
  void Deliver() const { std::filesystem::rename(m_strPath + ".late", m_strPath); }

  std::string m_strPath;
};

TEST_F(LateFile, NamesRoadsThatWereMetWithoutTheirStreets) {
  const RunningServices services = StartWithout("streets.vesk");
  // The road is found, but its names are in the missing file, so there is no street to answer
  // with.
  EXPECT_THAT(StreetsAt(At(0.515, 0.5)), IsEmpty());
  Deliver();
  // The failure must not have been remembered: the same point, asked on the same service, now has
  // its street and cross street.
  EXPECT_THAT(StreetsAt(At(0.515, 0.5)), ElementsAre("B 2 @ Old Pike"));
}

TEST_F(LateFile, GivesRouteAttributesThatWereAskedForInVain) {
  const RunningServices services = StartWithout("roads.vesk");
  // Reader and access object both live through the delivery. The second call must therefore look
  // for the file again and not repeat the empty answer.
  const ReaderGuard guard(kServiceAC);
  RouteAttrsAccess access(guard.m_pReader);
  EXPECT_EQ(access.GetRouteAttrs({kRoadSet, 0}), nullptr);
  Deliver();
  EXPECT_NE(access.GetRouteAttrs({kRoadSet, 0}), nullptr);
}

TEST(ReverseGeocoding, PrefersRouteNumbersToAlternativeNamesAndTheCountrysLanguage) {
  MapWriter map;
  AddCountryRoads(map);
  const RunningServices services = ServicesOn(map);
  // The road bears two names, and the route "B 2" is preferred to "Old Pike", which then appears
  // as the cross street, by way of the next road.
  EXPECT_THAT(StreetsAt(At(0.515, 0.5)), ElementsAre("B 2 @ Old Pike"));
  // "B 2" adjoins this road in the south but is not given as its cross street.
  EXPECT_THAT(StreetsAt(At(0.525, 0.5)), ElementsAre("Old Pike @ "));
  for (const BaseIntLatLon position : {BaseIntLatLon{51500, 50000}, {52500, 50000}}) {
    BaseStreetAddress address;
    EXPECT_EQ(services.Rgc().Process(position, address), kSuccess);
    // The town has an English and a German name, and the one in the country's language is used,
    // whether the street is known on both sides of the road or on one.
    EXPECT_EQ(address.m_strCity, "München");
  }
}

TEST(RgcProxy, CanNameRampsAndItsRecordsCanBeCopied) {
  MapWriter map;
  AddCountryRoads(map);
  const RunningServices services = ServicesOn(map);
  const ReaderGuard guard(kServiceRgc);
  RgcProxy engine(nullptr, 0.02, 10);
  std::vector<VeskRevGCData*> vRoads;
  // The engine starts without a reader and must say so. The same question succeeds once
  // UpdateVeskReader has been given one.
  EXPECT_EQ(engine.GetAddress({0.505, 0.5001}, vRoads, 0, false), kNoReader);
  ASSERT_TRUE(engine.UpdateVeskReader(guard.m_pReader));
  ASSERT_EQ(engine.GetAddress({0.505, 0.5001}, vRoads, 0, false), kSuccess);
  ASSERT_EQ(vRoads.size(), 1u);
  EXPECT_EQ(vRoads[0]->m_strCrossStreet, "Old Pike");

  // A copy takes over the road's own fields and its shape but not the cross street, which is
  // filled in the engine's record and empty in the copy.
  const VeskRevGCData copy = *vRoads[0];
  EXPECT_EQ(copy.m_strStreetName, "RAMP");
  EXPECT_EQ(copy.m_strCrossStreet, "");
  // The point lies 0.0001 degrees east of the ramp, close to the equator, and that is 11.13 m.
  EXPECT_NEAR(copy.m_dDistance, 11.13, 0.01);
  std::vector<BaseDoubleLatLon> vShape;
  copy.GetDoublePointVec(vShape);
  EXPECT_THAT(vShape, ElementsAre(testing::FieldsAre(0.5, 0.5), testing::FieldsAre(0.51, 0.5)));

  VeskRevGCData::AttrIds ids;
  // The ids of the attributes are looked up once for a reader and handed to each record, so this
  // has to come before the first Read.
  ASSERT_TRUE(VeskRevGCData::Initialize(guard.m_pReader, ids));
  // The box spans 0.514 to 0.516 north and so meets the second road alone, which runs from 0.51 to
  // 0.52.
  ResultSet hits = QueryBox(*guard.m_pReader, "RF", {At(0.514, 0.4), At(0.516, 0.6)});
  VeskRevGCData road(ids);
  // Next has to move to the first hit before Read can take the road from it, and the && keeps that
  // order.
  ASSERT_TRUE(hits.Next(true) && road.Read(guard.m_pReader, hits));
  EXPECT_EQ(std::tie(road.m_strStreetName, road.m_strState, road.m_nRoadType, road.m_nPointCount),
            std::make_tuple("B 2", "Bayern", 6, 2));
}

TEST(ReverseGeocoding, AbbreviatesTheStateThatContainsAPosition) {
  MapWriter map;
  AddCountryRoads(map);
  std::string strState;
  // A map without state outlines makes the query itself fail, which is told apart from a position
  // outside all states. The set is added afterwards to the same writer, and new services are
  // started on it.
  EXPECT_EQ(ServicesOn(map).Rgc().getStateName({15000, 15000}, strState), kQueryFailed);

  SetWriter& states = map.AddSet({"SB", kGeometryPolygon});
  const int nRing = states.AddAttribute(AttributeOf<PolygonStdImpl>("ShapeRing"));
  const int nName = states.AddAttribute(AttributeOf<MultiNameStdImpl>("Name"));
  // Both outlines hold the first position, at 0.15 north. The second position, at 0.3, lies in
  // "N.Y." alone.
  const std::pair<const char*, double> northEdges[] = {{"N.Y.", 0.4}, {"new york", 0.2}};
  for (const auto& [szName, dNorth] : northEdges) {
    const Points vRing = {At(0.1, 0.1), At(dNorth, 0.1), At(dNorth, 0.2), At(0.1, 0.2),
                          At(0.1, 0.1)};
    const uint32_t nState = states.AddFeature(BoundsOf(vRing));
    states.Put(nState, nRing, EncodePolygonStd({vRing}));
    // One name, with which each of the first three sections has ended.
    states.Put(nState, nName,
               BitWriter().Bits(0x01010101, 32).TerminatedText(szName).TerminatedText("eng"));
  }
  const RunningServices services = ServicesOn(map);
  EXPECT_EQ(services.Rgc().getStateName({15000, 15000}, strState), kSuccess);
  // "N.Y." yields no abbreviation, so a position within it alone finds nothing. For the position
  // above it must not end the search either, as "new york" still gives the answer there.
  EXPECT_EQ(services.Rgc().getStateName({30000, 15000}, strState), kNothingFound);
  EXPECT_EQ(services.Rgc().getStateName({15000, 30000}, strState), kNothingFound);
  // The two failed calls were given the same string and have left the first answer in it.
  EXPECT_EQ(strState, "NY");
}

}  // namespace
}  // namespace test
