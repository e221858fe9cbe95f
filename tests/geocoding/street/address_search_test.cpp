// Address search from end to end, with the single reader that the service has by default.
#include <gmock/gmock.h>

#include <climits>
#include <thread>

#include "engine/reader/vesk_dataset_pool.h"
#include "geocoding/running_services.h"
#include "grid_town.h"
#include "quilo/geocoding/positions.h"

namespace test {
namespace {

using testing::ElementsAre;
using Texts = std::vector<std::string>;

// Turns address queries into short texts, one for each result, that hold both address lines and
// the position in grid cells, so that a test can state its whole answer as a list in order. Search
// fails the test unless the service reports success, even for a query that finds nothing. It
// reaches the service through the singleton, so a RunningServices has to be alive around each
// call. The fixture provides one on GridTowns for both map forms, and the later tests build their
// own for other maps, settings and threads.
Texts Search(const std::string& strLine1, const std::string& strLine2,
             BaseIntLatLon position = GridPosition(0, 0)) {
  std::vector<quilo::FullAddress> vResults;
  EXPECT_EQ(quilo::ServiceGeoCoding::GetInstance()->GetAddressCandidates(
                {strLine1, strLine2, position, "", {}}, vResults),
            quilo::kSuccess);
  Texts texts;
  for (const quilo::FullAddress& result : vResults) {
    texts.push_back(result.m_strLine1 + "; " + result.m_strLine2 + ' ' +
                    GridText(result.m_combined));
  }
  return texts;
}

struct Case {
  const char* szLine1;
  const char* szLine2;
  Texts results;
};

void Check(const std::vector<Case>& vCases) {
  for (const Case& c : vCases) {
    // An EXPECT lets the remaining cases run after a mismatch. The typed lines are printed because
    // every case reports from this one place.
    EXPECT_EQ(Search(c.szLine1, c.szLine2), c.results) << c.szLine1 << "; " << c.szLine2;
  }
}

// Once more after the readers have forgotten what the first round taught them.
void CheckBeforeAndAfterClearing(const std::vector<Case>& vCases) {
  Check(vCases);
  VeskDatasetPool::GetInstance().ClearCache();
  Check(vCases);
}

class AddressSearch : public testing::TestWithParam<MapForm> {
 protected:
  // GoogleTest builds a new fixture for each test and destroys it before the next, which keeps to
  // the single RunningServices that may live at a time.
  const RunningServices m_services{GridTowns(), GetParam()};
};
INSTANTIATE_TEST_SUITE_P(BothForms, AddressSearch,
                         testing::Values(MapForm::kCompact, MapForm::kPlain));

// The position is the number's share of its side's range, applied to the road. 120 is 0.2 of the
// way from 100 to 200, so it lies at row 0.4 of a road two rows long, and 181 is 0.8 of the way
// from 101 to 201, at row 1.6. The road of 222 is drawn from row 4 down to row 2 with numbers
// falling from 302 to 202: 0.8 of the way along it is row 2.4.
TEST_P(AddressSearch, PlacesAHouseNumberAlongItsRoad) {
  CheckBeforeAndAfterClearing(
      {{" 120 main st. ", "Elmford, ma", {"120 MAIN ST; ELMFORD, MA (0.4 0)"}},
       {"181 Main Street", "02139", {"181 MAIN ST; ELMFORD, MA (1.6 0)"}},
       {"222 Main St", "Elmford MA", {"222 MAIN ST; ELMFORD, MA (2.4 0)"}},
       {"120 Main St", "", {"120 MAIN ST; ELMFORD, MA (0.4 0)"}},
       {"32 Gap Rd", "Elmford MA", {"32 GAP RD; ELMFORD, MA (4.4 18)"}},
       // Clear of the corner, in a range of one number, and on a road too short to divide.
       {"100 Main St", "Elmford MA", {"100 MAIN ST; ELMFORD, MA (0.1 0)"}},
       {"401 Main St", "Elmford MA", {"401 MAIN ST; ELMFORD, MA (5 0)"}},
       {"2 Stub Ln", "Elmford MA", {"2 STUB LN; ELMFORD, MA (0.1 14)"}}});
}

// Both Elmfords have a Main St, and the one whose range holds the number wins: 750 is halfway from
// 700 to 800, at row 301 in NH. A number that no range holds still yields its street, at a point
// within it: 99 is odd while Stub Ln has only even numbers. The twenty digits exceed 64 bits and
// have to come back unchanged.
TEST_P(AddressSearch, PrefersAPlacedNumberToAStreetThatLacksIt) {
  Check({{"120 Main St", "Elmford", {"120 MAIN ST; ELMFORD, MA (0.4 0)"}},
         {"750 Main St", "Elmford", {"750 MAIN ST; ELMFORD, NH (301 0)"}},
         // Near a position, the number takes the town of the road on which it is found.
         {"551 Main St", "", {"551 MAIN ST; NEW OAKHAM, MA (7 0)"}},
         {"99 Stub Ln", "Elmford MA", {"99 STUB LN; ELMFORD, MA (0.1 14)"}},
         {"99999999999999999999 Ring Rd",
          "",
          {"99999999999999999999 RING RD; ELMFORD, MA (2 16.5)"}}});
}

// New Oakham's Main St starts at 501, so 120 is placed in Elmford first, and the street of the
// town that was asked for follows at its middle, row 7. A town that is not on the map gives
// nothing, although the same number is found when the second line is blank.
TEST_P(AddressSearch, LooksAroundAPlaceThatLacksTheAddress) {
  Check({{"120 Main St",
          "New Oakham MA",
          {"120 MAIN ST; ELMFORD, MA (0.4 0)", "120 MAIN ST; NEW OAKHAM, MA (7 0)"}},
         {"Stub Ln", "New Oakham MA", {"STUB LN; ELMFORD, MA (0.1 14)"}},
         {"1 Nowhere Rd", "Elmford MA", {}},
         {"120 Main St", "Atlantis", {}},
         {"", "", {}}});
}

// Without a direction both Park Avenues answer, each at its middle: rows 1 to 3 give 2 and rows -4
// to -2 give -3. A direction leaves one of them, whether it is typed before or after the name. The
// 5 of 5 Mile Rd has to stay in the name and not be taken for a house number.
TEST_P(AddressSearch, FindsStreetsByPrefixDirectionAndLeadingNumber) {
  const std::string strNorth = "N PARK AVE; ELMFORD, MA (2 10)",
                    strSouth = "S PARK AVE; ELMFORD, MA (-3 10)";
  for (const char* szPlace : {"Elmford MA", ""}) {
    Check({{"Park Av", szPlace, {strNorth, strSouth}},
           {"Par", szPlace, {strNorth, strSouth}},
           {"North Park Avenue", szPlace, {strNorth}},
           {"Park Ave South", szPlace, {strSouth}},
           {"5 Mile Rd", szPlace, {"5 MILE RD; ELMFORD, MA (1 12)"}}});
  }
}

// Bow St meets Main St at rows 0 and 2, 222 metres apart, which gives one result, while Arc St
// meets it at rows 0 and 4, 444 metres apart, which gives two. Ash Street Pl starts at the same
// corner as Ash St and must not answer for it. Ring Rd and Elm St never touch, so there is no
// junction to report.
TEST_P(AddressSearch, FindsJunctionsAndMergesThoseCloseTogether) {
  CheckBeforeAndAfterClearing(
      {{"Main St at Elm St", "Elmford MA", {"MAIN ST @ ELM ST; ELMFORD, MA (2 0)"}},
       {"Elm and Main Street", "Elmford MA", {"MAIN ST @ ELM ST; ELMFORD, MA (2 0)"}},
       {"Elm St @ Main", "", {"ELM ST @ MAIN ST; ELMFORD, MA (2 0)"}},
       {"Main St @ Bow St", "Elmford MA", {"MAIN ST @ BOW ST; ELMFORD, MA (0 0)"}},
       {"Main St @ Arc St",
        "Elmford MA",
        {"MAIN ST @ ARC ST; ELMFORD, MA (0 0)", "MAIN ST @ ARC ST; ELMFORD, MA (4 0)"}},
       {"Main Street @ W Oak St", "New Oakham", {"MAIN ST @ W OAK ST; NEW OAKHAM, MA (8 0)"}},
       {"Main Street @ Fir Ct W", "Elmford NH", {"MAIN ST @ Fir Ct W; ELMFORD, NH (302 0)"}},
       {"Main Street @ Ash Street", "Elmford NH", {"MAIN ST @ Ash St; ELMFORD, NH (300 0)"}},
       {"Ring Rd @ Elm St", "Elmford MA", {}}});
}

// From row 290 the northern Elmford is 10 rows away and comes first. From row 2000 it is still the
// nearer one, but both are over 180 km away, so the name decides and MA precedes NH. A postal code
// answers with its own position, not with that of its town.
TEST_P(AddressSearch, ListsPlacesNearestFirstAndTheFarOnesByName) {
  const std::string strSouth = "; ELMFORD, MA (0 0)", strNorth = "; ELMFORD, NH (300 0)";
  EXPECT_THAT(Search("", "Elmford", GridPosition(290, 0)), ElementsAre(strNorth, strSouth));
  EXPECT_THAT(Search("", "Elmford", GridPosition(2000, 0)), ElementsAre(strSouth, strNorth));
  EXPECT_THAT(Search("", "02139"), ElementsAre("; ELMFORD, MA 02139 (1 1)"));
}

// Positions count hundred-thousandths of a degree, so 9000000 is a pole. Around INT_MAX, widening
// a search box in plain int arithmetic would overflow.
TEST_P(AddressSearch, FindsNothingNearThePolesOrOffTheEarth) {
  for (const BaseIntLatLon position :
       {BaseIntLatLon{9000000, 0}, {-9000000, 18000000}, {INT_MAX, INT_MIN}}) {
    EXPECT_THAT(Search("120 Main St", "", position), ElementsAre());
  }
}

// CT and PKWY stand for one court and one parkway, as ST does for one street.
TEST(AddressSearchOfStreetTypes, FindsCourtsAndParkwaysByEitherForm) {
  const Place elmford{"USA", "MA", "ELMFORD"};
  for (const bool bSpelledOut : {true, false}) {
    MapSource source;
    source.m_vCities = {{elmford, Grid(0, 0)}};
    source.m_vRoads = {
        {elmford,
         bSpelledOut ? "Elm Court" : "Elm Ct",
         {101, 201},
         {100, 200},
         {Grid(0, 0), Grid(2, 0)}},
        {elmford, bSpelledOut ? "Oak Parkway" : "Oak Pkwy", {}, {}, {Grid(2, -1), Grid(2, 0)}}};
    // Lives for one round of the loop, so the services of one spelling stop before those of the
    // next start.
    const RunningServices services(source);
    // The result keeps the type as the map stores it, whichever form was typed. 150 is halfway
    // from 100 to 200, hence row 1.
    const std::string strElm = bSpelledOut ? "150 Elm Court" : "150 Elm Ct";
    const std::string strJunction = bSpelledOut ? "Oak Parkway @ Elm Court" : "Oak Pkwy @ Elm Ct";
    const Case cases[] = {
        {"150 Elm Ct", "Elmford MA", {strElm + "; ELMFORD, MA (1 0)"}},
        {"150 Elm Court", "", {strElm + "; ELMFORD, MA (1 0)"}},
        {"Oak Pkwy @ Elm Ct", "Elmford MA", {strJunction + "; ELMFORD, MA (2 0)"}},
        {"Oak Parkway and Elm Court", "Elmford MA", {strJunction + "; ELMFORD, MA (2 0)"}}};
    for (const Case& c : cases) {
      EXPECT_EQ(Search(c.szLine1, c.szLine2), c.results)
          << c.szLine1 << (bSpelledOut ? " on a map that spells the types out" : "");
    }
  }
}

TEST(AddressSearchAcrossThe180thMeridian, FindsAHouseNumberOnTheOtherSide) {
  // Vale St runs north 106 m east of the meridian, and each road of Reef Rd is as far west of it.
  const Place savusavu{"FJI", "Northern", "Savusavu"};
  MapSource source;
  source.m_vCities.push_back({savusavu, At(-17, -179.99)});
  source.m_vRoads.push_back(
      {savusavu, "Vale St", {101, 199}, {}, {At(-17.01, -179.999), At(-16.99, -179.999)}});
  source.m_vRoads.push_back(
      {savusavu, "Reef Rd", {1, 99}, {}, {At(-17.01, 179.999), At(-16.99, 179.999)}});
  const RunningServices services(source);

  // Both numbers lie 0.12 of the way up their roads. The box reaches about 15 km east and west.
  const struct {
    const char* szLine;
    // The position lies across the meridian from the road, where plain subtraction of longitudes
    // gives almost 360 degrees. 179.9 is about 11 km from Vale St and finds it, while 179.7 is
    // about 32 km away and does not.
    double dLon;
    Texts results;
  } cases[] = {
      {"113 Vale St", 179.998, {"113 Vale St at -1700755 -17999900"}},
      {"113 Vale St", 179.9, {"113 Vale St at -1700755 -17999900"}},
      {"113 Vale St", 179.7, {}},
      {"13 Reef Rd", -179.998, {"13 Reef Rd at -1700755 17999900"}},
      {"13 Reef Rd", -179.9, {"13 Reef Rd at -1700755 17999900"}},
      {"13 Reef Rd", -179.7, {}},
  };
  for (const auto& c : cases) {
    std::vector<quilo::FullAddress> vResults;
    services.Geocoding().GetAddressCandidates(
        {c.szLine, "", quilo::ToLatLon(At(-17, c.dLon)), "", {}}, vResults);
    Texts texts;
    for (const quilo::FullAddress& result : vResults) {
      // Raw units, because GridText measures from the corner of the grid towns.
      texts.push_back(result.m_strLine1 + " at " + std::to_string(result.m_combined.m_nLat) + ' ' +
                      std::to_string(result.m_combined.m_nLon));
    }
    EXPECT_EQ(texts, c.results) << c.szLine << ' ' << c.dLon;
  }
}

// Two places match Elmford, more than the one allowed, so the places themselves are returned
// instead of the address that the default settings find. Row 3 is one row from either part of Gap
// Rd, which count as one result. Row 60 is 54 rows, about 6 km, from its nearer end.
TEST(AddressSearchSettings, BoundThePlacesAndTheRadius) {
  const RunningServices services(GridTowns(), MapForm::kCompact, R"(<ServiceAC maxRes="1">
      <EndurableCountForSearch value="1"/>
      <DefaultStreetSearchRadius value="1000"/></ServiceAC>)");
  EXPECT_THAT(Search("120 Main St", "Elmford"),
              ElementsAre("; ELMFORD, MA (0 0)", "; ELMFORD, NH (300 0)"));
  EXPECT_THAT(Search("Gap Rd", "", GridPosition(3, 18)), testing::SizeIs(1));
  EXPECT_THAT(Search("Gap Rd", "", GridPosition(60, 18)), ElementsAre());
}

// Unbounded, these searches give two junctions and two avenues. The last one shows that the limit
// also holds without a town.
TEST(AddressSearchSettings, BoundTheResults) {
  const RunningServices services(
      GridTowns(), MapForm::kCompact,
      R"(<ServiceAC maxRes="1"><MaxCandidateCount value="1"/></ServiceAC>)");
  EXPECT_THAT(Search("Main St @ Arc St", "Elmford MA"), testing::SizeIs(1));
  EXPECT_THAT(Search("Park Ave", "Elmford MA"), testing::SizeIs(1));
  EXPECT_THAT(Search("Park Ave", ""), testing::SizeIs(1));
}

// Four threads share the single default reader at first, and then run with maxRes at 4.
TEST(AddressSearchThreads, AnswerAsOneThreadDoes) {
  for (const char* szSettings : {"", R"(<ServiceAC maxRes="4"/>)"}) {
    const RunningServices services(GridTowns(), MapForm::kCompact, szSettings);
    std::vector<std::thread> vThreads;
    for (int nThread = 0; nThread < 4; ++nThread) {
      vThreads.emplace_back([] {
        for (int i = 0; i < 20; ++i) {
          Check({{"750 Main St", "Elmford", {"750 MAIN ST; ELMFORD, NH (301 0)"}},
                 {"Elm St @ Main", "", {"ELM ST @ MAIN ST; ELMFORD, MA (2 0)"}}});
        }
      });
    }
    // Joined before the services stop at the end of the round. Destroying a thread that is still
    // joinable would also end the program.
    for (std::thread& thread : vThreads) thread.join();
  }
}

}  // namespace
}  // namespace test
