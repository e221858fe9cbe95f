// The service's single lookups of streets and house numbers, and the searchers under them.
#include <gmock/gmock.h>

#include <cmath>
#include <cstdio>

#include "geocoding/running_services.h"
#include "grid_town.h"
#include "quilo/geocoding/ad_searcher.h"
#include "quilo/geocoding/geo_coding_reader_guard.h"
#include "quilo/geocoding/rd_searcher.h"
#include "quilo/geocoding/st_searcher.h"

namespace test {
namespace {

using quilo::kSearchFailed;
using quilo::kSuccess;
using testing::ElementsAre;
using testing::Field;
using testing::SizeIs;

class StreetLookups : public testing::Test {
 protected:
  // The record is complete apart from its position, which the service is to fill in.
  static StreetAddress InElmford(const char* szNumber, const char* szStreet) {
    StreetAddress address;
    address.m_strCountry = "USA";
    address.m_strState = "MA";
    address.m_strCity = "ELMFORD";
    address.m_strStreet = szStreet;
    address.m_strHouseNumber = szNumber;
    return address;
  }

  const RunningServices m_services{GridTowns()};
  // Refers into m_services and so has to be declared after it.
  const quilo::ServiceGeoCoding& m_service = m_services.Geocoding();
  const Admin m_elmford{"USA", "MA", "ELMFORD", ""};
};

TEST_F(StreetLookups, ListTheStreetsOfACity) {
  int nCount = 0;
  // The list starts with one entry to show that the lookup adds to it: S PARK AVE is found again
  // and its count goes from 1 to 2 without a second entry, while N PARK AVE is new. Both are found
  // by "park", so the letter for the direction may be left out here.
  std::vector<StreetCandidate> vStreets = {{"S PARK AVE", 1}};
  EXPECT_EQ(m_service.GetStreetCandidates("usa", "ma", "elmford", "park", nullptr, nCount, vStreets,
                                          nullptr),
            kSuccess);
  EXPECT_EQ(nCount, 2);
  EXPECT_THAT(vStreets, ElementsAre(testing::FieldsAre("S PARK AVE", 2),
                                    testing::FieldsAre("N PARK AVE", 1)));
  // A missing state is an error and not a wider search.
  EXPECT_EQ(m_service.GetStreetCandidates("usa", "", "elmford", "park", nullptr, nCount, vStreets,
                                          nullptr),
            kSearchFailed);
}

TEST_F(StreetLookups, ListEachCrossStreetOnce) {
  int nCount = 0;
  std::vector<XStreetInfo> vFound;
  const auto find = [&](const char* szCountry) {
    return m_service.GetCrossStreetCandidates(szCountry, "ma", "elmford", "main st", "", nullptr,
                                              nCount, vFound, nullptr);
  };
  EXPECT_EQ(find(""), kSearchFailed);
  EXPECT_EQ(find("usa"), kSuccess);
  // The count is 7 although five streets are listed, so it must not be used as the size of the
  // list.
  EXPECT_EQ(nCount, 7);
  std::vector<std::string> vTexts;
  for (const XStreetInfo& junction : vFound) {
    vTexts.push_back(junction.m_strName + GridText(junction));
  }
  // Streets are told apart by name and not by place: ARC ST and BOW ST share (0 0), and the two
  // OAK streets share (8 0).
  EXPECT_THAT(vTexts, ElementsAre("ARC ST(0 0)", "BOW ST(0 0)", "ELM ST(2 0)", "E OAK ST(8 0)",
                                  "W OAK ST(8 0)"));
}

TEST_F(StreetLookups, ValidateAnAddressByItsPlace) {
  // A null szResult means that the address is not compared after the call. 551 is asked for in
  // Elmford but lies in New Oakham, and the record's city is changed to that. For 3 on STUB LN the
  // code says that the number was not placed, yet the record still gets a position on the street.
  // MAIN STREET is unknown, since this lookup does not take it for MAIN ST.
  const struct {
    const char* szNumber;
    const char* szStreet;
    int nCode;
    const char* szResult;
  } cases[] = {{"120", "main st", kNumberPlaced, "MAIN ST, ELMFORD(0.4 0)"},
               {"551", "MAIN ST", kNumberPlaced, "MAIN ST, NEW OAKHAM(7 0)"},
               {"3", "STUB LN", kNumberNotPlaced, "STUB LN, ELMFORD(0.1 14)"},
               {"120", "MAIN STREET", kStreetUnknown, nullptr},
               {"", "MAIN ST", kSearchFailed, nullptr}};
  for (const auto& c : cases) {
    StreetAddress address = InElmford(c.szNumber, c.szStreet);
    EXPECT_EQ(m_service.ValidateStreetAddress(&address), c.nCode) << c.szNumber << c.szStreet;
    if (!c.szResult) continue;
    // Compares the record after the call, as the street's spelling, the city and the position may
    // all have been written by the service.
    EXPECT_EQ(address.m_strStreet + ", " + address.m_strCity + GridText(address), c.szResult);
  }
  EXPECT_EQ(m_service.ValidateStreetAddress(nullptr), kSearchFailed);
}

TEST_F(StreetLookups, FindTheMiddleOfAStreetByItsPlace) {
  // The case of the name does not matter, but the whole name does: PARK AVE without its direction
  // fails below, although the list of streets finds it by "park".
  StreetAddress address = InElmford("", "n park ave");
  EXPECT_EQ(m_service.GetStreetMiddleAddress(&address), kSuccess);
  EXPECT_EQ(GridText(address), "(2 10)");
  address.m_strStreet = "PARK AVE";
  EXPECT_EQ(m_service.GetStreetMiddleAddress(&address), kSearchFailed);
  EXPECT_EQ(m_service.GetStreetMiddleAddress(nullptr), kSearchFailed);
}

TEST_F(StreetLookups, SpanTheNumbersOfAConnectedStretch) {
  // The texts are set beforehand to show that ELM ST, which has no numbers to give, leaves them as
  // they were. The call still returns kSuccess, so a caller cannot take the code alone as proof of
  // a range.
  DoorNumberRange range{"none", "none"};
  EXPECT_EQ(m_service.GetDoorNumberRange("usa", "ma", "elmford", "elm st", range), kSuccess);
  EXPECT_THAT(range, testing::FieldsAre("none", "none"));
  EXPECT_EQ(m_service.GetDoorNumberRange("usa", "ma", "elmford", "main st", range), kSuccess);
  // The stretch goes on past the town's edge: 551 is already in New Oakham, and the range ends at
  // 601.
  EXPECT_THAT(range, testing::FieldsAre("100", "601"));

  const quilo::GeoCodingReaderGuard guard;
  std::vector<Road> vRoads;
  ASSERT_TRUE(RdSearcher(guard.m_pReader)
                  .GetDoorNumberRange({QueryType::kExact, m_elmford, "GAP RD"}, vRoads));
  // The two parts of GAP RD do not touch, so they stay two ranges, 10 to 20 and 30 to 40, and are
  // not merged into 10 to 40.
  EXPECT_THAT(vRoads, ElementsAre(Field(&Road::m_leftRange, testing::FieldsAre("10", "20")),
                                  Field(&Road::m_leftRange, testing::FieldsAre("30", "40"))));
}

TEST_F(StreetLookups, OfferANumberOnTheRoadsOrElseTheStreet) {
  // 120 is placed at 0.5 here but at 0.4 when it is validated. It is 20/98 of the way along a
  // block of length 2, or 0.41; offers agree with 0.05 + 0.9 × 20/98, which gives 0.47. A number
  // that is not on the street's roads in this town is dropped, and the middle of the street is
  // offered without it.
  const struct {
    const char* szText;
    std::vector<std::string> vOffers;
  } cases[] = {{"main st120", {"120号 MAIN ST(0.5 0)"}},
               {"main st222", {"222号 MAIN ST(2.5 0)"}},
               {"main st401", {"401号 MAIN ST(5 0)"}},
               {"gap rd35", {"35号 GAP RD(5 18)"}},  // among even numbers
               {"main st551", {" MAIN ST(1 0)"}},    // in the next town
               {"stub ln", {" STUB LN(0.1 14)"}},
               {"nowhere1", {}}};
  for (const auto& c : cases) {
    // Starts with one blank entry, so the comparison also shows that the lookup empties the list
    // first. An unknown street gives kSuccess and no offers.
    std::vector<StreetAddress> vFound(1);
    EXPECT_EQ(m_service.GetDoorNumberCandidates("usa", "ma", "elmford", c.szText, vFound),
              kSuccess);
    std::vector<std::string> vOffers;
    for (const StreetAddress& address : vFound) {
      EXPECT_EQ(address.m_nMatchType, StreetAddress::kOnRoad);
      vOffers.push_back(address.m_strHouseNumber + ' ' + address.m_strStreet + GridText(address));
    }
    EXPECT_EQ(vOffers, c.vOffers) << c.szText;
  }
}

TEST(DoorNumberCandidates, LieAsFarAlongTheirRoadInMetresAsTheirNumberAtAnyLatitude) {
  // Bend Rd runs 0.01 degrees east, then 0.004 north. Number 150 of 100 to 200 lies halfway along
  // it, which is on the first leg however long a degree of longitude is.
  for (const double dLat : {0.0, 42.0, 65.0}) {
    // The map is built anew for each latitude, which is why this test does not use the fixture.
    // The road has the same corners in degrees each time, but its first leg gets shorter in metres
    // towards the pole.
    const Place nome{"USA", "AK", "Nome"};
    MapSource source;
    source.m_vCities.push_back({nome, At(dLat, -165)});
    source.m_vRoads.push_back({nome,
                               "Bend Rd",
                               {100, 200},
                               {},
                               {At(dLat, -165), At(dLat, -164.99), At(dLat + 0.004, -164.99)}});
    const RunningServices services(source);
    std::vector<StreetAddress> vFound;
    // Must stop the test on failure, as the first entry is read below. The size is asserted for
    // the same reason.
    ASSERT_EQ(
        services.Geocoding().GetDoorNumberCandidates("usa", "ak", "nome", "bend rd150", vFound),
        kSuccess);
    ASSERT_THAT(vFound, SizeIs(1)) << dLat;

    const double dEast = 0.01 * std::cos(dLat * 3.141592653589793 / 180), dNorth = 0.004;
    // The share of the first leg that lies before the halfway point. On the equator it is (0.01 +
    // 0.004) / 2 / 0.01 = 0.7; at 65 degrees the leg shrinks to 0.00423 and the share grows to
    // 0.97. Lengths taken in plain degrees would give 0.7 each time and miss the tolerance by far.
    // Above about 66 degrees the share would pass 1 and the halfway point would move to the second
    // leg, where these checks do not hold.
    const double dAlongFirstLeg = (dEast + dNorth) / 2 / dEast;
    EXPECT_NEAR(vFound[0].m_nLon * 1e-5, -165 + 0.01 * dAlongFirstLeg, 5e-5) << dLat;
    EXPECT_NEAR(vFound[0].m_nLat * 1e-5, dLat, 2e-5) << dLat;
  }
}

TEST_F(StreetLookups, SplitAnAddressTypedAsOneLine) {
  // szCountry is what the request holds before the call. An empty one is filled from the text,
  // while CAN stays although the text says usa, and that word is then left out of the second line.
  // State and postal code are put in a fixed order, so "02139 NH" becomes "NH 02139". A text of
  // nothing but separators succeeds with empty parts.
  const struct {
    const char* szText;
    const char* szCountry;
    const char* szParts;
  } cases[] = {{"120 Main St, New Oakham, MA 02139 USA", "", "120 MAIN ST|NEW OAKHAM MA 02139|USA"},
               {"120 Main St Elmford 02139 NH", "USA", "120 MAIN ST|ELMFORD NH 02139|USA"},
               {"120 Main St Elmford", "USA", "120 MAIN ST|ELMFORD|USA"},
               {"120 Main St MA", "USA", "120 MAIN ST|MA|USA"},
               {"120 Main St", "USA", "120 MAIN ST||USA"},
               {"Elmford MA", "USA", "|ELMFORD MA|USA"},
               {"MA 02139", "USA", "|MA 02139|USA"},
               {"02139 usa", "CAN", "|02139|CAN"},
               {" ,. ", "", "||"}};
  for (const auto& c : cases) {
    quilo::FullAddress request;
    request.m_strCountry = c.szCountry;
    EXPECT_EQ(m_service.SplitOnebox(c.szText, request), kSuccess);
    EXPECT_EQ(request.m_strLine1 + '|' + request.m_strLine2 + '|' + request.m_strCountry,
              c.szParts);
  }
  quilo::FullAddress request;
  // The empty text fails, unlike the text of separators above.
  EXPECT_EQ(m_service.SplitOnebox("", request), kSearchFailed);
}

TEST_F(StreetLookups, KeepToTheLimitOfAQuery) {
  const quilo::GeoCodingReaderGuard guard;
  const RdSearcher searcher(guard.m_pReader);
  RoadQuery query(QueryType::kPrefix, m_elmford, "PARK");
  // PARK fits two streets, so a limit of 1 has something to cut off.
  query.m_nLimit = 1;
  std::vector<Street> vStreets;
  ASSERT_TRUE(searcher.SearchStreet(query, vStreets));
  EXPECT_THAT(vStreets, ElementsAre(Field(&Street::m_strName, "N PARK AVE")));
  vStreets.clear();
  // The overload with a box has to keep the limit too. The list is emptied first so that its size
  // counts this call alone.
  ASSERT_TRUE(searcher.SearchStreet(query, {Grid(-9, -9), Grid(19, 19)}, vStreets));
  EXPECT_THAT(vStreets, SizeIs(1));

  CrossStreetQuery crossing(QueryType::kExact, m_elmford, "MAIN ST");
  crossing.m_nLimit = 2;
  std::vector<CrossStreet> vJunctions;
  ASSERT_TRUE(searcher.GetCrossStreet(crossing, FeatureId(), vJunctions));
  // The second junction, (4 0), is not among the cross streets that the service lists for MAIN ST.
  // The searcher's limit thus counts junctions before the service has chosen which to show.
  EXPECT_THAT(vJunctions, ElementsAre(Field(&CrossStreet::m_point, Grid(0, 0)),
                                      Field(&CrossStreet::m_point, Grid(4, 0))));
}

TEST_F(StreetLookups, EndTheStreetPartWhereTheNumberBegins) {
  const quilo::GeoCodingReaderGuard guard;
  for (const auto& [szText, nExpected] :
       {std::pair{"MAIN ST 12", 8}, {"12 MAIN", 2}, {"A12B", 3}, {"MAIN", 4}}) {
    std::set<FeatureId> ids;
    int nBytes = 0;
    EXPECT_TRUE(RdSearcher(guard.m_pReader)
                    .SearchPrefixStreet({QueryType::kPrefix, m_elmford, szText}, ids, nBytes));
    EXPECT_EQ(nBytes, nExpected) << szText;
  }
}

TEST_F(StreetLookups, ReadTheStreetsOfOneArea) {
  const quilo::GeoCodingReaderGuard guard;
  AdSearcher areas(guard.m_pReader);
  // The area has to be found first, since the street query below takes its id and not its name.
  ASSERT_TRUE(areas.Search(CityQuery(QueryType::kExact, m_elmford)));
  StreetQuery query(QueryType::kPrefix);
  query.SetBox({Grid(-9, -9), Grid(19, 19)});
  query.m_adminId = areas.m_vIds[0];
  query.m_strName = "MAIN";

  StSearcher searcher(guard.m_pReader);
  std::vector<Street> vStreets;
  std::vector<FeatureId> vRoadIds;
  ASSERT_TRUE(searcher.Search(query));
  searcher.GetStreets(vStreets);
  EXPECT_THAT(vStreets, ElementsAre(testing::FieldsAre("MAIN ST", m_elmford, FeatureId())));
  EXPECT_TRUE(searcher.GetRdIds(searcher.m_vIds[0], vRoadIds));
  // An area's id is no street, so this call fails. It also leaves the list alone, which the size
  // of 3 on the next line depends on.
  EXPECT_FALSE(searcher.GetRdIds(query.m_adminId, vRoadIds));
  EXPECT_THAT(vRoadIds, SizeIs(3));

  query.m_strName = "PARK";
  query.m_nLimit = 1;
  // MAIN ST is still in the list from before, and it must be gone afterwards: this method replaces
  // what the list holds. The limit leaves the first of the two PARK streets.
  ASSERT_TRUE(searcher.SearchStreet(query, vStreets));
  EXPECT_THAT(vStreets, ElementsAre(testing::FieldsAre("N PARK AVE", m_elmford, FeatureId())));

  // Without an area, the index finds streets that all belong to some other one.
  query.m_adminId = FeatureId();
  EXPECT_FALSE(searcher.Search(query));
}

// The sample town stores its names in mixed case, which the service's upper-cased texts must find.
class SampleTownLookups : public testing::Test {
 protected:
  // "name (lat lon)" in degrees, to five places.
  template <class Record>
  static std::string Text(const std::string& strName, const Record& record) {
    // Keeps the name as the service returned it, since the tests that use this check the map's own
    // mixed-case spelling.
    char szPosition[64];
    std::snprintf(szPosition, sizeof(szPosition), " (%.5f %.5f)", record.m_nLat / 1e5,
                  record.m_nLon / 1e5);
    return strName + szPosition;
  }

  const RunningServices m_services{SampleTown()};
  const quilo::ServiceGeoCoding& m_service = m_services.Geocoding();
};

TEST_F(SampleTownLookups, OfferANumberOnRoadsWhoseNamesAreInMixedCase) {
  // Main St's first block runs east from -119.5 with 100 to 198 on its right, so 150 lies at 51 %
  // of it; the street's middle is the middle of that block.
  const struct {
    // Both maps of typed case lead to the same offer, spelled as the map has it. Oregon and
    // Washington each have an Elmford with a Main St, so the state alone decides between the two
    // places.
    const char* szState;
    const char* szText;
    std::vector<std::string> vOffers;
  } cases[] = {{"or", "main st150", {"150号 Main St, Elmford OR (45.90200 -119.49847)"}},
               {"OR", "MAIN ST150", {"150号 Main St, Elmford OR (45.90200 -119.49847)"}},
               {"or", "main st", {" Main St, Elmford OR (45.90200 -119.49850)"}},
               {"wa", "main st150", {"150号 Main St, Elmford WA (46.30000 -119.89847)"}},
               {"or", "nowhere1", {}}};
  for (const auto& c : cases) {
    std::vector<StreetAddress> vFound;
    EXPECT_EQ(m_service.GetDoorNumberCandidates("usa", c.szState, "elmford", c.szText, vFound),
              kSuccess);
    std::vector<std::string> vOffers;
    for (const StreetAddress& address : vFound) {
      EXPECT_EQ(address.m_nMatchType, StreetAddress::kOnRoad);
      vOffers.push_back(Text(address.m_strHouseNumber + ' ' + address.m_strStreet + ", " +
                                 address.m_strCity + ' ' + address.m_strState,
                             address));
    }
    EXPECT_EQ(vOffers, c.vOffers) << c.szState << ' ' << c.szText;
  }
}

TEST_F(SampleTownLookups, ListTheCrossStreetsOfAStreetButNotTheStreetItself) {
  // The expected streets are in order of name, with 1st Ave before the letters. Two streets may
  // meet the asked one at the same point, as 1st Ave and Mill Bend Rd do on Dogwood St, and both
  // are listed. A cross street given by the start of its name cuts the list down to those that
  // fit.
  const struct {
    const char* szStreet;
    const char* szCrossStreet;
    std::vector<std::string> vJunctions;
  } cases[] = {{"main st",
                "",
                {"Alder St (45.90200 -119.50000)", "Birch St (45.90200 -119.49700)",
                 "Cedar St (45.90200 -119.49400)", "Dogwood St (45.90200 -119.49100)",
                 "Mill Bend Rd (45.90200 -119.48800)", "Orchard Way (45.90200 -119.50000)"}},
               // The start of a name finds the street, whose own roads are no junctions.
               {"main",
                "",
                {"Alder St (45.90200 -119.50000)", "Birch St (45.90200 -119.49700)",
                 "Cedar St (45.90200 -119.49400)", "Dogwood St (45.90200 -119.49100)",
                 "Mill Bend Rd (45.90200 -119.48800)", "Orchard Way (45.90200 -119.50000)"}},
               {"MAIN ST", "dogwood", {"Dogwood St (45.90200 -119.49100)"}},
               {"Dogwood St",
                "",
                {"1st Ave (45.90000 -119.49100)", "3rd Ave (45.90400 -119.49100)",
                 "Main St (45.90200 -119.49100)", "Mill Bend Rd (45.90000 -119.49100)"}}};
  for (const auto& c : cases) {
    int nCount = 0;
    std::vector<XStreetInfo> vFound;
    EXPECT_EQ(m_service.GetCrossStreetCandidates("usa", "or", "elmford", c.szStreet,
                                                 c.szCrossStreet, nullptr, nCount, vFound, nullptr),
              kSuccess);
    std::vector<std::string> vJunctions;
    for (const XStreetInfo& junction : vFound) {
      vJunctions.push_back(Text(junction.m_strName, junction));
    }
    EXPECT_EQ(vJunctions, c.vJunctions) << c.szStreet << " @ " << c.szCrossStreet;
  }
}

}  // namespace
}  // namespace test
