/*
 * Runs the place searches of the geocoding service on small maps: lines of text to places, postal
 * codes, nearest cities, lists of states and airports, and the area searcher beneath them. A test
 * builds its map from a MapSource or writes the sets by hand, starts RunningServices on it and
 * asks through Resolve or Suggest, which turn the answers into short texts such as
 * "Elmford/OR/97330". The services have to stay alive while they are asked. Where the right answer
 * depends on distance, a brute-force list or a sorted one made along with the map gives it.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <random>

#include "common/geometry/bin_segment.h"
#include "engine/reader/vesk_dataset_pool.h"
#include "handmade_map.h"
#include "plugin/common_attr/single_name_v3_impl.h"
#include "plugin/geocode_attr/admin_area_info_std_impl.h"
#include "plugin/geocode_attr/airport_code_impl.h"
#include "quilo/geocoding/ad_searcher.h"
#include "quilo/geocoding/geo_coding_reader_guard.h"
#include "quilo/geocoding/positions.h"
#include "support/plugin/admin_text_records.h"
#include "support/plugin/zip_code_writer.h"

namespace test {
namespace {

using namespace quilo;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using Texts = std::vector<std::string>;

// Latitude comes first, in hundred-thousandths of a degree: {4450000, -12320000} is 44.5 north and
// 123.2 west, a twentieth of a degree east of the Elmford in OR.
constexpr BaseIntLatLon kInOregon = {4450000, -12320000};
constexpr BaseIntLatLon kInCanada = {4920000, -12300000};
constexpr BaseIntLatLon kAtSea = {0, 0};

// Elmford stands in three states of two countries, and "New" begins two states as well as a part
// of a city's name, so a wrong split of a line shows. The postal centres lie a little off their
// cities' centres, 44.9 against 44.875 for Salem, which tells the two kinds of answer apart.
MapSource TwoCountries() {
  const Place elmford{"USA", "OR", "Elmford"}, salem{"USA", "OR", "Salem"};
  const Place eastern{"USA", "New York", "Elmford"};
  MapSource source;
  source.m_vCities = {{elmford, At(44.5, -123.25)},
                      {{"USA", "OR", "Elmford Heights"}, At(44.625, -123.25)},
                      {salem, At(44.875, -123)},
                      {{"USA", "OR", "Évora"}, At(43, -121)},
                      {eastern, At(42.5, -76)},
                      {{"USA", "New York", "West New York"}, At(41, -74)},
                      {{"USA", "New Mexico", "Taos"}, At(36.5, -105.5)},
                      {{"CAN", "BC", "Elmford"}, At(49.25, -123)}};
  source.m_vPostalCodes = {{"97301", salem, At(44.9, -123.01)},
                           {"97330", elmford, At(44.51, -123.21)},
                           {"14850", eastern, At(42.51, -76.01)}};
  return source;
}

// Serves both AdminCenter and CityCenterAddress, which share the three fields read here. The
// postal code is added only if there is one, so a city and its postal centre give different texts.
template <class Places>
Texts Names(const Places& vPlaces) {
  Texts vNames;
  for (const auto& place : vPlaces) {
    vNames.push_back(place.m_strCity + "/" + place.m_strState);
    if (!place.m_strPostalCode.empty()) vNames.back() += "/" + place.m_strPostalCode;
  }
  return vNames;
}

// The result code is dropped, so a failed search and one that finds nothing both show as an empty
// list. Tests that care about the code call the service themselves.
Texts Resolve(const RunningServices& services, const std::string& strPlace,
              BaseIntLatLon position = kInOregon, const std::string& strCountry = "") {
  std::vector<AdminCenter> vPlaces;
  services.Geocoding().GetAdminCandidates(strPlace, strCountry, vPlaces, &position);
  return Names(vPlaces);
}

// A search that finds no city still has to return kSuccess with an empty list. A radius of 0
// leaves the reach to the service's settings.
Texts Suggest(const RunningServices& services, const std::string& strPrefix, BaseIntLatLon position,
              int nRadius = 0, const std::string& strState = "") {
  std::vector<CityCenterAddress> vCities;
  EXPECT_EQ(services.Geocoding().GetNearestCities(strState, strPrefix, vCities, position.m_nLat,
                                                  position.m_nLon, nRadius),
            kSuccess);
  return Names(vCities);
}

// The cities of the source whose names begin with the prefix, within the radius, nearest first.
Texts NearestByBruteForce(const MapSource& source, const std::string& strPrefix, BinPoint here,
                          int nRadius) {
  // A multimap keeps cities that lie equally far away, in the order of the source. The radius
  // itself still counts as inside. The prefix is compared with its case, so callers spell it as
  // the source does, while the service may be asked in lower case.
  std::multimap<double, std::string> mapByDistance;
  for (const SourceCity& city : source.m_vCities) {
    const double dDistance = BinSegment(here, city.m_center).EarthDist();
    if (dDistance <= nRadius && city.m_place.m_strCity.rfind(strPrefix, 0) == 0) {
      mapByDistance.emplace(dDistance, city.m_place.m_strCity + "/" + city.m_place.m_strState);
    }
  }
  Texts vExpected;
  for (const auto& [dDistance, strName] : mapByDistance) vExpected.push_back(strName);
  return vExpected;
}

// A whole name shuts out longer ones: "elmford, or" gives one city, "Elm OR" two. A code that does
// not fit the rest is passed over, as 14850 is for Salem. The position picks the country unless
// the line names one, and the country argument outranks both: "Salem CAN" asked from Canada with
// "USA" gives Salem/OR. A line with nothing but a country, a state or commas gives nothing, while
// an empty line gives the cities around the position.
TEST(PlaceLine, IsReadFromItsEnd) {
  const struct {
    const char* szPlace;
    Texts vExpected;
    BaseIntLatLon position = kInOregon;
    const char* szCountry = "";
  } cases[] = {
      {"elmford, or", {"Elmford/OR"}},
      {"Elm OR", {"Elmford/OR", "Elmford Heights/OR"}},
      {"Elmford", {"Elmford/New York", "Elmford/OR"}},
      {"Elmford New York", {"Elmford/New York"}},
      // No state of the country is longer than this one.
      {"Taos New Mexico", {"Taos/New Mexico"}},
      {"Old Town Taos New Mexico", {}},
      {"West New York", {"West New York/New York"}},
      {"évora", {"Évora/OR"}},
      {"Elmford 97330", {"Elmford/OR/97330"}},
      {"Elmford OR USA 97330", {"Elmford/OR/97330"}},
      {"Salem OR 14850", {"Salem/OR"}},
      {"97301", {"Salem/OR/97301"}},
      {"973", {"Salem/OR/97301", "Elmford/OR/97330"}},
      {"", {"Elmford/OR", "Elmford Heights/OR", "Salem/OR"}},
      {"Elmford", {"Elmford/BC"}, kInCanada},
      {"Elmford", {"Elmford/BC"}, kAtSea},
      {"Elmford CAN", {"Elmford/BC"}},
      {"Salem CAN", {"Salem/OR"}, kInCanada, "USA"},
      {"USA", {}},
      {"USA 97301", {}},
      {"OR", {}},
      {", ,", {}},
      {"Nowhere OR", {}},
  };
  // Both forms of the map hold the same places, so each line must give the same answer on either.
  for (const MapForm eForm : {MapForm::kCompact, MapForm::kPlain}) {
    const RunningServices services(TwoCountries(), eForm);
    for (const auto& c : cases) {
      EXPECT_EQ(Resolve(services, c.szPlace, c.position, c.szCountry), c.vExpected) << c.szPlace;
    }
  }
}

TEST(PlaceLine, GivesPositionsAndTellsWhyItFails) {
  const RunningServices services(TwoCountries());
  const ServiceGeoCoding& service = services.Geocoding();
  std::vector<AdminCenter> vPlaces;
  EXPECT_EQ(service.GetAdminCandidates("55555", "", vPlaces, &kInOregon), kNothingFound);
  ASSERT_EQ(service.GetAdminCandidates("Salem 97301", "", vPlaces, &kInOregon), kSuccess);
  // Without a position the search fails and must leave the list alone: the checks below still read
  // the one place that the call before has found.
  EXPECT_EQ(service.GetAdminCandidates("Salem", "", vPlaces, nullptr), kSearchFailed);
  ASSERT_EQ(vPlaces.size(), 1u);
  // This is the centre of the postal code, at 44.9 north; the city's own centre would give
  // 4487500.
  EXPECT_EQ(PositionOf(vPlaces[0]), (BaseIntLatLon{4490000, -12301000}));
  EXPECT_EQ(vPlaces[0].m_nType, AdminCenter::kPostalCode);
  EXPECT_EQ(vPlaces[0].m_strCountry, "USA");

  // With its readers gone, the service must say so for each kind of line, the empty one included,
  // rather than report that nothing was found.
  ServiceManager::GetInstance()->Clear();
  for (const char* szPlace : {"", "97301", "Salem"}) {
    EXPECT_EQ(service.GetAdminCandidates(szPlace, "", vPlaces, &kInOregon), kNoReader) << szPlace;
  }
  EXPECT_FALSE(services.Geocoding().Initialize());
}

// From 40 north and 121 west, Évora is about 330 km away and Elmford about 540 km, both within the
// 900 km set here. The limit of two cuts off the cities behind them. The 5 km apply to the nearest
// cities: Elmford lies 4 km from kInOregon, Elmford Heights some 14 km.
TEST(PlaceLine, FollowsTheSettings) {
  const RunningServices services(TwoCountries(), MapForm::kCompact, R"(<ServiceAC>
      <MaxCandidateCount value="2"/><DefaultAdminSearchRadius value="900000"/>
      <DefaultAdjacentAdminSearchRadius value="5000"/></ServiceAC>)");
  EXPECT_THAT(Resolve(services, "", {4000000, -12100000}), ElementsAre("Évora/OR", "Elmford/OR"));
  EXPECT_THAT(Suggest(services, "", kInOregon), ElementsAre("Elmford/OR"));
}

// The codes are text with a leading zero that has to survive, both in the search and in the
// answer. Two neighbours under "021" come in the order of their codes.
TEST(PostalCenters, AreFoundByPrefixWhenNoCodeBeginsWithNine) {
  MapSource source = TwoCountries();
  source.m_vPostalCodes[0].m_strCode = "02138";
  source.m_vPostalCodes[1].m_strCode = "02139";
  const RunningServices services(source);
  EXPECT_THAT(Resolve(services, "02139"), ElementsAre("Elmford/OR/02139"));
  EXPECT_THAT(Resolve(services, "021"), ElementsAre("Salem/OR/02138", "Elmford/OR/02139"));
  EXPECT_THAT(Resolve(services, "03"), IsEmpty());
}

TEST(PostalCenters, AreAtMostAHundred) {
  MapSource source = TwoCountries();
  // These are 120 codes, 98000 to 98119, which all begin with "98", so the cut to a hundred has
  // something to remove.
  for (int nCode = 98000; nCode < 98120; ++nCode) {
    source.m_vPostalCodes.push_back({std::to_string(nCode), {"USA", "OR", "Salem"}, At(45, -123)});
  }
  EXPECT_EQ(Resolve(RunningServices(source), "98").size(), 100u);
}

// One postal centre as it is written to the map. Several codes or no place at all are allowed, so
// that a test can store odd records.
struct HandmadeCenter {
  Texts vCodes;
  std::vector<Admin> vPlaces;
};

// All at one point, under a numeric index.
void AddPostalCenters(MapWriter& map, const std::vector<HandmadeCenter>& vCenters) {
  SetWriter& set = map.AddSet({"ZipCenter"});
  const int nPoint = set.AddAttribute(AttributeOf<PointStdImpl>("ShapePoint"));
  const int nCode = set.AddAttribute(AttributeOf<ZipCodeImpl>("Zip Code"));
  const int nInfo = set.AddAttribute(AttributeOf<AdminAreaInfoStdImpl>("Admin Info"));
  for (const HandmadeCenter& center : vCenters) {
    const uint32_t nFeature = set.AddFeature(At(0.5, 0.5));
    set.Put(nFeature, nPoint, EncodePointStd(At(0.5, 0.5)));
    // The index keys are made from the same codes as the record, since a centre is found through
    // its keys and then read from its record.
    set.Put(nFeature, nCode, ZipCodeRecord(center.vCodes), NumericZipCodeKeys(center.vCodes));
    // Without places the feature gets no "Admin Info" at all, which is not the same as an empty
    // record.
    if (!center.vPlaces.empty()) set.Put(nFeature, nInfo, AdminInfoRecord(center.vPlaces));
  }
}

// Four of the six centres are odd: 10002 and the two under 200 bear names that no area has, and
// 10003 has no place. The centre with two codes, 10004 and 10005, is passed over although its name
// is known.
TEST(PostalCenters, UnderANumericIndexPassOverOddDataAndUnknownNames) {
  MapWriter map;
  AddAreasAndCenters(map, {{{{"USA", "OR", "Elmford", "", "eng"}}, At(0.5, 0.5)}});
  AddPostalCenters(map, {{{"10001"}, {{"USA", "OR", "ELMFORD", ""}}},
                         {{"10002"}, {{"USA", "OR", "POST BOXES", ""}}},
                         {{"10003"}, {}},
                         {{"10004", "10005"}, {{"USA", "OR", "ELMFORD", ""}}},
                         {{"20001"}, {{"USA", "OR", "BASE", ""}}},
                         {{"20002"}, {{"USA", "OR", "CAMP", ""}}}});

  const RunningServices services = ServicesOn(map);
  EXPECT_THAT(Resolve(services, "100"), ElementsAre("ELMFORD/OR/10001"));
  // With the city given in the line, the answer takes the area's spelling, "Elmford", and not the
  // "ELMFORD" stored with the centre.
  EXPECT_THAT(Resolve(services, "Elmford 100"), ElementsAre("Elmford/OR/10001"));
  // Neither BASE nor CAMP is an area, yet both are kept: an unknown name drops out only where
  // another match has a known one, as POST BOXES does above.
  EXPECT_THAT(Resolve(services, "200"), ElementsAre("BASE/OR/20001", "CAMP/OR/20002"));
}

// A centre is named as it is stored, which need not be how its area spells the place.
TEST(PostalCenters, KeepThoseNamedAfterAPlaceWhateverCaseItsStateIsStoredIn) {
  MapWriter map;
  AddAreasAndCenters(map, {{{{"USA", "Oregon", "Elmford", "", "eng"}}, At(0.5, 0.5)}});
  AddPostalCenters(map, {{{"30001"}, {{"USA", "Oregon", "Elmford", ""}}},
                         {{"30002"}, {{"USA", "Oregon", "Camp", ""}}},
                         {{"30003"}, {{"USA", "OREGON", "ELMFORD", ""}}}});
  // Camp goes because the other two are named after the area. Those differ from each other in case
  // alone, and both stay, each in its stored spelling.
  EXPECT_THAT(Resolve(ServicesOn(map), "300"),
              ElementsAre("Elmford/Oregon/30001", "ELMFORD/OREGON/30003"));
}

TEST(NearestCities, AreFilteredByNameStateAndRadius) {
  const RunningServices services(TwoCountries());
  EXPECT_THAT(Suggest(services, "elm", kInOregon), ElementsAre("Elmford/OR", "Elmford Heights/OR"));
  // The second search has to read the map data afresh and must come to the same answer as the
  // first.
  VeskDatasetPool::GetInstance().ClearCache();
  EXPECT_THAT(Suggest(services, "elm", kInOregon), ElementsAre("Elmford/OR", "Elmford Heights/OR"));
  // The radius is in metres, and 5000 km reach from Oregon to New York. The state filter then
  // removes the nearer Elmford in OR, and it ignores case.
  EXPECT_THAT(Suggest(services, "e", kInOregon, 5000000, "new york"),
              ElementsAre("Elmford/New York"));
  // The last position is no place on earth, and two lie on a pole. Each must give an empty list,
  // not an error.
  for (const BaseIntLatLon position :
       {kAtSea, {9000000, 18000000}, {-9000000, -18000000}, {INT32_MAX, INT32_MIN}}) {
    EXPECT_THAT(Suggest(services, "", position), IsEmpty());
  }
}

TEST(NearestCities, OfSeveralSetsComeInOneOrderAndOnceEach) {
  const BinPoint here = At(0.5, 0.5);
  // A fixed seed gives the same towns in each run, so a failure can be repeated.
  std::mt19937 random(7);
  std::vector<std::pair<double, std::string>> vByDistance;
  std::vector<HandmadeArea> avSets[3];
  for (int i = 0; i < 150; ++i) {
    // Each lies well beyond the one before, and some names come again.
    const double dReach = 0.003 * (i + 1), dAngle = random() % 360;
    // The reach grows to 0.003 * 150 = 0.45 degrees, which keeps the towns between 0.05 and 0.95
    // and so within one degree of the map.
    const BinPoint center = At(0.5 + dReach * std::sin(dAngle), 0.5 + dReach * std::cos(dAngle));
    const std::string strCity = "Town " + std::to_string(random() % 90);
    avSets[random() % 3].push_back({{{"USA", "OR", strCity, "", "eng"}}, center});
    vByDistance.emplace_back(BinSegment(here, center).EarthDist(), strCity + "/OR");
  }
  std::sort(vByDistance.begin(), vByDistance.end());
  Texts vExpected;
  for (const auto& [dDistance, strName] : vByDistance) {
    // Of the towns with one name, the nearest stands for all. The list is sorted by now, so the
    // first that is met is the one to keep.
    if (std::count(vExpected.begin(), vExpected.end(), strName) == 0) vExpected.push_back(strName);
  }
  // If no more than 50 different names were left, the cut to the service's limit below would test
  // nothing.
  ASSERT_GT(vExpected.size(), 50u);
  vExpected.resize(50);

  MapWriter map;
  for (const auto& vAreas : avSets) AddAreasAndCenters(map, vAreas);
  const RunningServices services = ServicesOn(map);
  EXPECT_EQ(Suggest(services, "", ToLatLon(here)), vExpected);
  // A wide radius must not change the answer: the sets are merged by distance before the limit
  // applies.
  EXPECT_EQ(Suggest(services, "", ToLatLon(here), 5000000), vExpected);
}

TEST(NearestCities, AgreeWithBruteForceWhateverTheReach) {
  // Many lie on whole degrees, and the names agree in their first eight letters.
  MapSource source;
  // Five rows of nine towns, half a degree apart. Town 31 has 31 / 9 = 3 and 31 % 9 = 4, so it
  // lies at 0.5 north on the zero meridian. The division has to stay one of integers, or the rows
  // would slant.
  for (int i = 0; i < 45; ++i) {
    const std::string strCity = (i % 2 ? "Saint Martin " : "Saint Mary ") + std::to_string(i);
    source.m_vCities.push_back({{"USA", "OR", strCity}, At(-1 + i / 9 * 0.5, -2 + i % 9 * 0.5)});
  }
  const RunningServices services(source);

  for (const BinPoint here : {At(0.013, 0.031), At(-0.93, 1.71), At(1.4, -2.2)}) {
    for (const int nRadius : {20000, 100000, 200000, 3000000}) {
      // 23 towns are called Saint Mary, fewer than the 50 that a search returns, so the limit
      // cannot hide a difference from brute force.
      EXPECT_EQ(Suggest(services, "saint mary", ToLatLon(here), nRadius),
                NearestByBruteForce(source, "Saint Mary", here, nRadius))
          << nRadius;
    }
  }
}

TEST(NearestCities, AreFoundAcrossThe180thMeridian) {
  // Islands on both sides, so that the map reaches from -180 to 180 degrees.
  MapSource source;
  for (int i = 0; i < 48; ++i) {
    const std::string strCity = (i % 2 ? "Nadi " : "Nabua ") + std::to_string(i);
    // Each row runs eastward from 177.1 in twelve steps, and longitudes past 180 wrap: step 7
    // gives 180.39, stored as -179.61.
    const double dLon = 177.1 + i % 12 * 0.47;
    source.m_vCities.push_back(
        {{"FJI", "Islands", strCity}, At(-15.5 - i / 12 * 0.9, dLon > 180 ? dLon - 360 : dLon)});
  }
  const RunningServices services(source);

  // The meridian itself is asked for as 180 and as -180, and both spellings must work.
  for (const BinPoint here : {At(-16.8, -179.79), At(-16.5, 179.95), At(-18.1, 180.0),
                              At(-19.4, -180.0), At(-17.3, 178.9)}) {
    for (const int nRadius : {40000, 150000, 600000}) {
      EXPECT_EQ(Suggest(services, "nadi", ToLatLon(here), nRadius),
                NearestByBruteForce(source, "Nadi", here, nRadius))
          << here.m_nX << ' ' << here.m_nY << ' ' << nRadius;
    }
  }
}

TEST(NearestCities, DoNotDependOnTheSearchBefore) {
  MapSource source;
  source.m_vCities = {{{"USA", "AK", "Whale Bay"}, At(51.5, 178.9)},
                      {{"USA", "AK", "Vicinity"}, At(52.45, -179.2)},
                      {{"USA", "AK", "Victim"}, At(52.6, -178)}};
  const RunningServices services(source);
  // On one reader, which remembers where the centres lie. The first reach ends on the meridian,
  // after rounding.
  const GeoCodingReaderGuard guard;
  const AdSearcher searcher(guard.m_pReader);
  // Each call goes to the same searcher and reader, so what the first search has left behind is
  // there for the second. Starting the service anew for each would miss the point of the test.
  const auto suggest = [&](const char* szPrefix, BinPoint here) {
    std::vector<CityCenterAddress> vCities;
    EXPECT_TRUE(searcher.GetNearestCities("", szPrefix, here, 100000, vCities, 10));
    return Names(vCities);
  };
  EXPECT_THAT(suggest("W", At(51.40024, 178.55987)), ElementsAre("Whale Bay/AK"));
  // Victim is about 36 km away and Vicinity about 48 km. Both lie just east of the meridian, which
  // the first search had only touched.
  EXPECT_THAT(suggest("VIC", At(52.5, -178.5)), ElementsAre("Victim/AK", "Vicinity/AK"));
}

TEST(NearestCities, AreFoundAmongThousandsInOneDegree) {
  MapSource source;
  // Fifty rows of a hundred towns fill a part of one degree, from 44.1 to 44.59 north. Each prefix
  // below fits a single town, which must not be lost among the thousands that are near as well.
  for (int i = 0; i < 5000; ++i) {
    source.m_vCities.push_back({{"USA", "OR", "Town " + std::to_string(i)},
                                At(44.1 + i / 100 * 0.01, 7 + i % 100 * 0.009)});
  }
  const RunningServices services(source);
  EXPECT_THAT(Suggest(services, "town 4999", {4450000, 750000}), ElementsAre("Town 4999/OR"));
  EXPECT_THAT(Suggest(services, "town 0", {4450000, 750000}), ElementsAre("Town 0/OR"));
}

TEST(NearestCities, ChooseTheCountryAmongSetsThatEachHoldOne) {
  MapWriter map;
  AddAreasAndCenters(map, {{{{"CAN", "BC", "Elmford", "", "eng"}}, At(0.7, 0.5)}});
  AddAreasAndCenters(map, {{{{"USA", "WA", "Elmford", "", "eng"}}, At(0.3, 0.5)}});
  const RunningServices services = ServicesOn(map);
  Texts vCountries;
  services.Geocoding().GetCountryList(vCountries);
  EXPECT_THAT(vCountries, ElementsAre("CAN", "USA"));
  // At 0.4 north the town in WA is 0.1 degrees away and the one in BC 0.3; at 0.6 it is the other
  // way round. The nearest centre thus decides the country, whichever set was added first.
  EXPECT_THAT(Resolve(services, "Elmford", {40000, 50000}), ElementsAre("Elmford/WA"));
  EXPECT_THAT(Resolve(services, "Elmford", {60000, 50000}), ElementsAre("Elmford/BC"));
}

TEST(PlaceLookups, ListStatesAndCities) {
  const RunningServices services(TwoCountries());
  const ServiceGeoCoding& service = services.Geocoding();
  Texts vStates;
  // An unknown country fails, and so does an empty beginning of a state in the next call: the list
  // is not given whole.
  EXPECT_EQ(service.GetStateCandidates("mex", "new", vStates, nullptr), kSearchFailed);
  EXPECT_EQ(service.GetStateCandidates("usa", "", vStates, nullptr), kSearchFailed);
  EXPECT_EQ(service.GetStateCandidates("usa", "new", vStates, nullptr), kSuccess);
  EXPECT_THAT(vStates, ElementsAre("New Mexico", "New York"));
  // The engine is given upper case, whatever the map stores.
  EXPECT_TRUE(GeoCodingImpl().IsStateInCurRegion("BC"));
  EXPECT_TRUE(GeoCodingImpl().IsStateInCurRegion("NEW YORK"));
  // The whole name is needed here, unlike in the search for candidates above.
  EXPECT_FALSE(GeoCodingImpl().IsStateInCurRegion("NEW"));

  int nCount = 0;
  std::vector<CityCenterAddress> vCities;
  EXPECT_EQ(service.GetCityCandidates("usa", "", "elm", nullptr, nCount, vCities, nullptr),
            kSearchFailed);
  EXPECT_EQ(service.GetCityCandidates("usa", "or", "elmford", nullptr, nCount, vCities, nullptr),
            kSuccess);
  // Even a complete city name is taken as a beginning here, so Elmford Heights comes too.
  EXPECT_THAT(Names(vCities), ElementsAre("Elmford/OR", "Elmford Heights/OR"));
  EXPECT_EQ(nCount, 2);

  EXPECT_EQ(service.GetZipCandidate("", nullptr, nCount, vCities, nullptr), kSearchFailed);
  EXPECT_EQ(service.GetZipCandidate("14850", nullptr, nCount, vCities, nullptr), kSuccess);
  ASSERT_THAT(Names(vCities), ElementsAre("Elmford/New York/14850"));
  EXPECT_EQ(nCount, 1);

  CityCenterAddress city = vCities[0];
  // The position is wiped so that the check has to supply it. It gives the centre of the city,
  // 42.5 north, although the address was found by its postal code, which lies at 42.51.
  SetPosition(city, kAtSea);
  EXPECT_EQ(service.ValidCityCenterAddress(&city), kSuccess);
  EXPECT_EQ(PositionOf(city), (BaseIntLatLon{4250000, -7600000}));
  city.m_strCity = "ELMFORD";
  SetPosition(city, kAtSea);
  EXPECT_EQ(service.ValidCityCenterAddress(&city), kSuccess);
  EXPECT_EQ(PositionOf(city), (BaseIntLatLon{4250000, -7600000}));
  // The case of the name may differ, but a mere beginning of it does not make a valid address.
  city.m_strCity = "Elm";
  EXPECT_EQ(service.ValidCityCenterAddress(&city), kSearchFailed);
  EXPECT_EQ(service.ValidCityCenterAddress(nullptr), kSearchFailed);
}

// A child process of its own starts without the tables that the other tests have built.
TEST(PlaceLookupsDeathTest, StopWithoutTheirTablesOrAReader) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  Texts vFound;
  // The pattern is matched against the message of the failed assertion, so it holds the function's
  // name and the exact text of the condition. Changing either in the engine breaks the test.
  EXPECT_DEATH(GeoCodingImpl().GetCountryList(vFound),
               "GetCountryList.*: assertion \"! s_countryStateMap.empty\\(\\)\" failed");
  EXPECT_DEATH(GeoCodingImpl().GetStateCandidates("USA", "OR", vFound, QueryType::kExact, nullptr),
               "GetStateCandidates.*: assertion \"! s_countryStateMap.empty\\(\\)\" failed");
  EXPECT_DEATH(GeoCodingImpl().InitZipCenter(nullptr),
               "InitZipCenter.*: assertion \"NULL != pRdr\" failed");
}

TEST(PlaceLookups, ListAirportsByTheStartOfTheirCodes) {
  MapWriter map;
  AddOneCity(map);
  std::vector<tagAirportInfo> vAirports;
  // A map that has cities but no airport set is told apart from one where no code fits.
  EXPECT_EQ(ServicesOn(map).Geocoding().GetAirportList("", vAirports), kNoAirportData);

  SetWriter& set = map.AddSet({"AirPort"});
  const int nPoint = set.AddAttribute(AttributeOf<PointStdImpl>("ShapePoint"));
  const int nCode = set.AddAttribute(AttributeOf<AirportCodeImpl>("Airport Code"));
  const int nName = set.AddAttribute(AttributeOf<SingleNameV3Impl>("Name"));
  const int nInfo = set.AddAttribute(AttributeOf<AdminAreaInfoStdImpl>("Admin Info"));
  // The index files a code under its first letter in upper case, which the map may not use.
  for (const std::string strCode : {"ELM", "EXX", "OAK", "ELZ", "elq"}) {
    const uint32_t nFeature = set.AddFeature(At(0.25, 0.5));
    set.Put(nFeature, nPoint, EncodePointStd(At(0.25, 0.5)));
    set.Put(nFeature, nCode, BitWriter().TerminatedText(strCode),
            {uint32_t(std::toupper(strCode[0]))});
    // ELZ keeps its code and point but gets neither name nor place, and must therefore be missing
    // from the answers: five airports are stored and four listed.
    if (strCode == "ELZ") continue;
    set.Put(nFeature, nName, BitWriter().TerminatedText(strCode + " Field").TerminatedText(""));
    set.Put(nFeature, nInfo, AdminInfoRecord({{"USA", "OR", "ELMFORD", ""}}));
  }
  const RunningServices services = ServicesOn(map);
  EXPECT_EQ(services.Geocoding().GetAirportList("", vAirports), kSuccess);
  EXPECT_EQ(vAirports.size(), 4u);
  // EXX is filed under the same letter E, so the code itself has to be compared after the index
  // lookup.
  EXPECT_EQ(services.Geocoding().GetAirportList("el", vAirports), kSuccess);
  ASSERT_EQ(vAirports.size(), 2u);
  EXPECT_THAT(vAirports[0], testing::FieldsAre(25000, 50000, "ELM", "ELM Field", "ELMFORD", "OR"));
  EXPECT_EQ(vAirports[1].m_strCode, "elq");
}

TEST(AdSearcher, MatchesAnyLanguageButNamesAreasInTheirCountrys) {
  MapWriter map;
  const PlaceNames munich = {{"DEU", "Bavaria", "Munich", "", "eng"},
                             {"DEU", "Bayern", "München", "", "ger"}};
  const PlaceNames abroad = {{"DEU", "Bavaria", "Murnau", "", "eng"}};
  const auto vIds = AddAreasAndCenters(map, {{munich, At(0.1, 0.1)}, {abroad, At(0.9, 0.9)}});
  const RunningServices services = ServicesOn(map);
  // The answer is in the language in which the prefix matched: "mun" gives the English name and
  // state, "mü" the German ones.
  EXPECT_THAT(Suggest(services, "mun", {10000, 10000}), ElementsAre("Munich/Bavaria"));
  EXPECT_THAT(Suggest(services, "mü", {10000, 10000}), ElementsAre("München/Bayern"));

  const GeoCodingReaderGuard guard;
  Admin admin;
  // Without a text to match, the name in the country's own language counts. The second area has an
  // English name alone, so it yields no answer, and neither does an empty id.
  EXPECT_TRUE(AdSearcher(guard.m_pReader).GetAdmin(vIds[0], admin));
  EXPECT_EQ(admin, munich[1].GetAdmin());
  EXPECT_FALSE(AdSearcher(guard.m_pReader).GetAdmin(vIds[1], admin));
  EXPECT_FALSE(AdSearcher(guard.m_pReader).GetAdmin(FeatureId(), admin));
}

TEST(AdSearcher, SortsBeforeItCutsToTheLimit) {
  const RunningServices services(TwoCountries());
  const GeoCodingReaderGuard guard;
  AdSearcher searcher(guard.m_pReader);
  const Admin elmford("USA", "OR", "Elmford", ""), heights("USA", "OR", "Elmford Heights", "");
  CityQuery query(QueryType::kPrefix, {"USA", "OR", "ELM", ""});

  std::vector<Admin> vAdmins;
  // Search leaves the ids of the areas in the searcher, and GetAdmins reads them from there, so
  // the order of the two calls matters. Their sequence is not promised, hence the unordered match.
  EXPECT_TRUE(searcher.Search(query));
  EXPECT_TRUE(searcher.GetAdmins(vAdmins));
  EXPECT_THAT(vAdmins, UnorderedElementsAre(elmford, heights));

  // With a limit of one, Elmford must win over Elmford Heights, whichever of them the index yields
  // first.
  query.m_nLimit = 1;
  EXPECT_TRUE(searcher.SearchCity(query, vAdmins));
  EXPECT_THAT(vAdmins, ElementsAre(elmford));
  std::vector<CityCenterAddress> vCities;
  EXPECT_TRUE(searcher.SearchCity(query, &vCities));
  EXPECT_THAT(Names(vCities), ElementsAre("Elmford/OR"));
  Texts vCountries;
  // The names in the query do not narrow the list of countries: it asks for USA, yet the first
  // country in order is CAN.
  EXPECT_TRUE(searcher.SearchCountry(query, vCountries));
  EXPECT_THAT(vCountries, ElementsAre("CAN"));

  EXPECT_FALSE(searcher.Search(CityQuery(QueryType::kPrefix, {"USA", "OR", "ZED", ""})));
  // A failed search also has to drop the ids of the one before, or GetAdmins would return stale
  // areas.
  EXPECT_THAT(searcher.m_vIds, IsEmpty());
  EXPECT_FALSE(searcher.SearchCity(CityQuery(QueryType::kPrefix, {"USA", "OR", "", ""}), vAdmins));
}

}  // namespace
}  // namespace test
