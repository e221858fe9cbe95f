// Public street files store their names in mixed case or in upper case. The services upper-case
// what they are given, and have to answer alike from a town and its upper-case twin.
#include <gmock/gmock.h>

#include "geocoding/running_services.h"
#include "grid_town.h"
#include "quilo/geocoding/geo_coding_reader_guard.h"
#include "quilo/geocoding/rd_searcher.h"
#include "utility/text/geocode_string_utils.h"

namespace test {
namespace {

using Texts = std::vector<std::string>;

// Builds one small town twice, with its names stored in mixed case or in upper case, and puts the
// same questions to both. The fixture runs the services on the town that the parameter selects, so
// each test runs once for each form. Results are upper-cased before they are compared, which lets
// one list of expected answers serve both towns. The tests go from whole address searches to lists
// of streets and offers of house numbers, and end at the searcher that splits a text into street
// and number.
enum class NameCase { kMixed, kUpper };

// Names that begin with other names once typed in full, names behind a direction, a name beyond
// ASCII, and names whose order in upper case is not that of their stored bytes.
MapSource TwinTown(NameCase eCase) {
  // Each name passes through here, the town's included, so the twins differ in nothing but case.
  const auto stored = [eCase](const char* szName) {
    return eCase == NameCase::kUpper ? GeocodeStringUtils::StringToUpper(szName) : szName;
  };
  const Place linden{"USA", "NC", stored("Linden")};
  MapSource source;
  source.m_vCities = {{linden, Grid(0, 0)}};
  source.m_vRoads = {{linden, stored("Market St"), {}, {100, 198}, {Grid(0, 0), Grid(2, 0)}},
                     {linden, stored("E Market St"), {}, {100, 198}, {Grid(0, 4), Grid(2, 4)}},
                     {linden, stored("Main St"), {101, 199}, {}, {Grid(4, 0), Grid(6, 0)}},
                     {linden, stored("W Main St"), {101, 199}, {}, {Grid(4, 4), Grid(6, 4)}},
                     {linden, stored("Pearl St"), {}, {200, 298}, {Grid(8, 0), Grid(10, 0)}},
                     {linden, stored("Pearl Street Pl"), {}, {}, {Grid(8, 4), Grid(8, 5)}},
                     {linden, stored("Rue Élysée"), {}, {10, 20}, {Grid(12, 0), Grid(14, 0)}},
                     {linden, stored("DeWolfe St"), {}, {}, {Grid(16, 0), Grid(18, 0)}},
                     {linden, stored("Deacon St"), {}, {}, {Grid(16, 4), Grid(18, 4)}}};
  return source;
}

class NameCases : public testing::TestWithParam<NameCase> {
 protected:
  const RunningServices m_services{TwinTown(GetParam())};
  // Declared after m_services because members are initialized in that order, and the service has
  // to be running on its map first.
  const quilo::ServiceGeoCoding& m_service = m_services.Geocoding();
};
INSTANTIATE_TEST_SUITE_P(BothCases, NameCases, testing::Values(NameCase::kMixed, NameCase::kUpper));

// The results in upper case, which both towns have to give.
Texts Search(const quilo::ServiceGeoCoding& service, const char* szLine1, const char* szLine2) {
  std::vector<quilo::FullAddress> vResults;
  EXPECT_EQ(service.GetAddressCandidates({szLine1, szLine2, GridPosition(0, 0), "", {}}, vResults),
            quilo::kSuccess);
  Texts texts;
  for (const quilo::FullAddress& result : vResults) {
    // Only the address is upper-cased. This has to cover letters beyond ASCII too, or the two
    // forms of Élysée would not compare equal.
    texts.push_back(
        GeocodeStringUtils::StringToUpper(result.m_strLine1 + "; " + result.m_strLine2) + ' ' +
        GridText(result.m_combined));
  }
  return texts;
}

// Market St must not bring in E Market St, nor Main St the W Main St four columns away. 115 is 14
// of the 98 steps from 101 to 199, which puts it 0.29 rows past row 4 and rounds to 4.3. 208 is 8
// of 98 steps past 200, at row 8.2.
TEST_P(NameCases, AnswerWithTheStreetThatWasAskedFor) {
  const struct {
    const char* szLine1;
    Texts results;
  } cases[] = {
      {"Market St", {"MARKET ST; LINDEN, NC (1 0)"}},
      {"East Market Street", {"E MARKET ST; LINDEN, NC (1 4)"}},
      {"115 Main St", {"115 MAIN ST; LINDEN, NC (4.3 0)"}},
      {"208 Pearl Street", {"208 PEARL ST; LINDEN, NC (8.2 0)"}},
      // The whole name first, however much nearer the one that begins with it lies.
      {"Pearl Street", {"PEARL ST; LINDEN, NC (9 0)", "PEARL STREET PL; LINDEN, NC (8 4.5)"}},
      {"Rue Élysée", {"RUE ÉLYSÉE; LINDEN, NC (13 0)"}}};
  for (const auto& c : cases) {
    // The blank place searches around the corner of the grid instead of in a named town, and has
    // to give the same answer.
    for (const char* szPlace : {"Linden NC", ""}) {
      EXPECT_EQ(Search(m_service, c.szLine1, szPlace), c.results) << c.szLine1 << "; " << szPlace;
    }
  }
}

// In mixed case the stored bytes put DeWolfe before Deacon, since W sorts before a, while in upper
// case DEACON comes first. Both towns have to list them in the upper-case order. The text pearl
// street also has to match the stored abbreviation Pearl St.
TEST_P(NameCases, ListTheStreetsThatBeginWithTheText) {
  const struct {
    const char* szStreet;
    Texts names;
  } cases[] = {{"market st", {"MARKET ST"}},
               {"pearl street", {"PEARL ST", "PEARL STREET PL"}},
               {"rue élysée", {"RUE ÉLYSÉE"}},
               {"rue", {"RUE ÉLYSÉE"}},
               {"de", {"DEACON ST", "DEWOLFE ST"}}};
  for (const auto& c : cases) {
    int nCount = 0;
    std::vector<StreetCandidate> vCandidates;
    EXPECT_EQ(m_service.GetStreetCandidates("usa", "nc", "linden", c.szStreet, nullptr, nCount,
                                            vCandidates, nullptr),
              quilo::kSuccess);
    Texts names;
    for (const StreetCandidate& candidate : vCandidates) {
      names.push_back(GeocodeStringUtils::StringToUpper(candidate.m_strName));
    }
    EXPECT_EQ(names, c.names) << c.szStreet;
  }
}

// The number may follow the street directly or after one or two spaces. The house number comes
// back with the suffix 号, which upper-casing leaves alone.
TEST_P(NameCases, OfferANumberOnTheStreetThatTheTextBeginsWith) {
  const struct {
    const char* szText;
    Texts offers;
  } cases[] = {{"main st151", {"151号 MAIN ST (5 0)"}},
               {"main st 151", {"151号 MAIN ST (5 0)"}},
               {"main st  151", {"151号 MAIN ST (5 0)"}},
               {"rue élysée 12", {"12号 RUE ÉLYSÉE (12.5 0)"}}};
  for (const auto& c : cases) {
    std::vector<StreetAddress> vFound;
    EXPECT_EQ(m_service.GetDoorNumberCandidates("usa", "nc", "linden", c.szText, vFound),
              quilo::kSuccess);
    Texts offers;
    for (const StreetAddress& address : vFound) {
      offers.push_back(
          GeocodeStringUtils::StringToUpper(address.m_strHouseNumber + ' ' + address.m_strStreet) +
          ' ' + GridText(address));
    }
    EXPECT_EQ(offers, c.offers) << c.szText;
  }
}

TEST_P(NameCases, EndTheStreetPartWithTheName) {
  // Holds the reader that the searcher works on for the whole test. The searcher is called
  // directly here, without the service that upper-cases its input, so the texts are already in
  // upper case.
  const quilo::GeoCodingReaderGuard guard;
  for (const auto& [szText, nBytes] :
       {std::pair{"MAIN ST151", 7}, {"MAIN ST 151", 8}, {"RUE ÉLYSÉE 12", 12}}) {
    std::set<FeatureId> ids;
    int nStreetBytes = 0;
    EXPECT_TRUE(RdSearcher(guard.m_pReader)
                    .SearchPrefixStreet({QueryType::kPrefix, {"USA", "NC", "LINDEN", ""}, szText},
                                        ids, nStreetBytes));
    // The count is in bytes, not letters. MAIN ST takes 7, and 8 with the space that follows it.
    // RUE ÉLYSÉE has 10 characters but takes 12 bytes, because each É is two bytes in UTF-8, and
    // here the space before the number is not counted.
    EXPECT_EQ(nStreetBytes, nBytes) << szText;
    // One street only: W MAIN ST must not be found by a text that begins with MAIN.
    EXPECT_THAT(ids, testing::SizeIs(1)) << szText;
  }
}

}  // namespace
}  // namespace test
