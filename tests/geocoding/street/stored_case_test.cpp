// Public street files store their names in mixed case or in upper case, and the service upper-cases
// what it is asked. A map must give the same answers, and the right ones, stored either way.
#include <gmock/gmock.h>

#include <cstdio>
#include <functional>

#include "geocoding/running_services.h"
#include "quilo/geocoding/rd_searcher.h"
#include "utility/text/geocode_string_utils.h"

namespace test {
namespace {

using quilo::ServiceGeoCoding;
using Texts = std::vector<std::string>;

std::string Upper(const std::string& strText) { return GeocodeStringUtils::StringToUpper(strText); }

// "TEXT (lat lon)" in upper case, since each map answers in its own spelling. Degrees to five
// places.
template <class Record>
std::string Text(const std::string& strText, const Record& record) {
  // Coordinates are stored as whole hundred-thousandths of a degree, so five places show them
  // exactly and a difference of one unit fails a test.
  char szPosition[64];
  std::snprintf(szPosition, sizeof(szPosition), " (%.5f %.5f)", record.m_nLat / 1e5,
                record.m_nLon / 1e5);
  return Upper(strText) + szPosition;
}

// One lookup with its one right answer. The question is put to two maps, so ask takes the service
// as its argument and must not depend on one that was started earlier.
struct Question {
  const char* szWhat;
  std::function<Texts(const ServiceGeoCoding&)> ask;
  Texts right;
};

// Leaves the country of the request empty, so the place has to be found by the second line, or by
// the position if that line is empty.
Texts Addresses(const ServiceGeoCoding& service, const char* szStreet, const char* szPlace,
                BaseIntLatLon position) {
  std::vector<quilo::FullAddress> vResults;
  service.GetAddressCandidates({szStreet, szPlace, position, "", {}}, vResults);
  Texts texts;
  for (const quilo::FullAddress& result : vResults) {
    texts.push_back(Text(result.m_strLine1 + "; " + result.m_strLine2, result.m_combined));
  }
  return texts;
}

Texts HouseNumbers(const ServiceGeoCoding& service, const char* szState, const char* szCity,
                   const char* szText) {
  std::vector<StreetAddress> vFound;
  service.GetDoorNumberCandidates("usa", szState, szCity, szText, vFound);
  Texts texts;
  for (const StreetAddress& address : vFound) {
    // The space stands even when the number is empty, so an offer of a street without a number
    // begins with a space, as in " MAIN ST, FAIRHAVEN VERMONT".
    texts.push_back(Text(address.m_strHouseNumber + ' ' + address.m_strStreet + ", " +
                             address.m_strCity + ' ' + address.m_strState,
                         address));
  }
  return texts;
}

// Keeps to one town of the sample map. An empty szCrossStreet asks for every cross street, and
// other texts are taken as the start of a name. The order of the answers is kept and is part of
// what is tested.
Texts CrossStreets(const ServiceGeoCoding& service, const char* szStreet,
                   const char* szCrossStreet) {
  int nCount = 0;
  std::vector<XStreetInfo> vFound;
  service.GetCrossStreetCandidates("usa", "or", "elmford", szStreet, szCrossStreet, nullptr, nCount,
                                   vFound, nullptr);
  Texts texts;
  for (const XStreetInfo& junction : vFound) texts.push_back(Text(junction.m_strName, junction));
  return texts;
}

Texts Streets(const ServiceGeoCoding& service, const char* szStart) {
  int nCount = 0;
  std::vector<StreetCandidate> vFound;
  service.GetStreetCandidates("usa", "or", "elmford", szStart, nullptr, nCount, vFound, nullptr);
  Texts texts;
  for (const StreetCandidate& street : vFound) texts.push_back(Upper(street.m_strName));
  return texts;
}

// Serves both AdminCenter and CityCenterAddress, which share the names of the members used here.
template <class Places>
Texts PlaceTexts(const Places& vPlaces) {
  Texts texts;
  for (const auto& place : vPlaces) {
    texts.push_back(Text(place.m_strCity + ", " + place.m_strState, place));
  }
  return texts;
}

// Runs all questions on the map as it is written and then on its upper-case form. The services
// live for one round of the outer loop, so the first map is closed before the second is opened.
// EXPECT_EQ lets the other questions go on after a failure, and the message tells which map gave
// the wrong answer.
void ExpectAlikeInBothCases(const MapSource& source, const std::vector<Question>& vQuestions) {
  for (const bool bUpper : {false, true}) {
    const RunningServices services(bUpper ? InUpperCase(source) : source);
    for (const Question& question : vQuestions) {
      EXPECT_EQ(question.ask(services.Geocoding()), question.right)
          << question.szWhat << (bUpper ? ", stored in upper case" : ", stored in mixed case");
    }
  }
}

// The very centre of Elmford, Oregon, in hundred-thousandths of a degree.
constexpr BaseIntLatLon kInElmford = {4590200, -11949550};

TEST(StoredCase, GivesTheSameAnswersOnTheSampleTown) {
  ExpectAlikeInBothCases(
      SampleTown(),
      {{"a house number in a city",
        [](const ServiceGeoCoding& s) {
          // 150 lies 50/98 of the way through 100 to 198, which is 0.00153 degrees into a block of
          // 0.003. This lookup gives -119.49846 and the one for numbers as they are typed gives
          // -119.49847, so the two expected values differ in the last place and should not be made
          // equal.
          return Addresses(s, "150 Main St", "Elmford OR", kInElmford);
        },
        {"150 MAIN ST; ELMFORD, OR (45.90200 -119.49846)"}},
       {"a junction in a city",
        [](const ServiceGeoCoding& s) {
          // The second name is just the start of one, and the answer gives it in full.
          return Addresses(s, "Main St @ Birch", "Elmford OR", kInElmford);
        },
        {"MAIN ST @ BIRCH ST; ELMFORD, OR (45.90200 -119.49700)"}},
       {"a house number nearby",
        [](const ServiceGeoCoding& s) { return Addresses(s, "250 Dogwood St", "", kInElmford); },
        {"250 DOGWOOD ST; ELMFORD, OR (45.90302 -119.49100)"}},
       {"house numbers as they are typed",
        [](const ServiceGeoCoding& s) { return HouseNumbers(s, "or", "elmford", "main st150"); },
        {"150号 MAIN ST, ELMFORD OR (45.90200 -119.49847)"}},
       {"the cross streets of the start of a name",
        [](const ServiceGeoCoding& s) { return CrossStreets(s, "main", ""); },
        {"ALDER ST (45.90200 -119.50000)", "BIRCH ST (45.90200 -119.49700)",
         "CEDAR ST (45.90200 -119.49400)", "DOGWOOD ST (45.90200 -119.49100)",
         "MILL BEND RD (45.90200 -119.48800)", "ORCHARD WAY (45.90200 -119.50000)"}},
       {"a cross street by the start of its name",
        [](const ServiceGeoCoding& s) { return CrossStreets(s, "1st ave", "mill"); },
        {"MILL BEND RD (45.90000 -119.49100)"}},
       {"streets by the start of their names",
        [](const ServiceGeoCoding& s) { return Streets(s, "orch"); },
        {"ORCHARD LOOP", "ORCHARD WAY"}},
       {"a place line",
        [](const ServiceGeoCoding& s) {
          std::vector<quilo::AdminCenter> vPlaces;
          s.GetAdminCandidates("Elm Hollow OR", "USA", vPlaces, &kInElmford);
          return PlaceTexts(vPlaces);
        },
        {"ELM HOLLOW, OR (45.88100 -119.52850)"}},
       {"cities by the start of their names",
        [](const ServiceGeoCoding& s) {
          int nCount = 0;
          std::vector<CityCenterAddress> vCities;
          // Elm Hollow comes before Elmford here because a space sorts before a letter. The next
          // question returns the same two towns by distance, which turns them round.
          s.GetCityCandidates("usa", "or", "elm", nullptr, nCount, vCities, nullptr);
          return PlaceTexts(vCities);
        },
        {"ELM HOLLOW, OR (45.88100 -119.52850)", "ELMFORD, OR (45.90200 -119.49550)"}},
       {"the nearest cities",
        [](const ServiceGeoCoding& s) {
          std::vector<CityCenterAddress> vCities;
          // Measured from 45.9, -119.5, a spot close to Elmford's centre, so Elmford has to come
          // first.
          s.GetNearestCities("or", "elm", vCities, 4590000, -11950000, 50000);
          return PlaceTexts(vCities);
        },
        {"ELMFORD, OR (45.90200 -119.49550)", "ELM HOLLOW, OR (45.88100 -119.52850)"}},
       {"the house numbers of a street",
        [](const ServiceGeoCoding& s) {
          DoorNumberRange range;
          s.GetDoorNumberRange("usa", "or", "elmford", "main st", range);
          // The range goes into the answer without Upper, as digits have no case.
          return Texts{range.m_strLow + "-" + range.m_strHigh};
        },
        {"100-449"}},
       {"a one-line address",
        [](const ServiceGeoCoding& s) {
          quilo::FullAddress request;
          request.m_strCountry = "USA";
          // There are no commas to split at, and the place has two words, so the end of the street
          // can only be told by knowing the town's name. The result is compared without Upper: the
          // service itself has to return upper case from both maps.
          s.SplitOnebox("150 main st elm hollow or 97993", request);
          return Texts{request.m_strLine1 + "|" + request.m_strLine2 + "|" + request.m_strCountry};
        },
        {"150 MAIN ST|ELM HOLLOW OR 97993|USA"}},
       {"the middle of a street named in lower case",
        [](const ServiceGeoCoding& s) {
          StreetAddress address;
          address.m_strCountry = "USA";
          address.m_strState = "or";
          address.m_strCity = "elmford";
          address.m_strStreet = "orchard way";
          // The lookup writes the position into the record it is given. A failure gives an empty
          // list, which cannot equal the expected one, so the code needs no check of its own.
          return s.GetStreetMiddleAddress(&address) == quilo::kSuccess
                     ? Texts{Text(address.m_strStreet, address)}
                     : Texts();
        },
        {"ORCHARD WAY (45.90200 -119.50100)"}},
       {"cities of a postal code",
        [](const ServiceGeoCoding& s) {
          int nCount = 0;
          std::vector<CityCenterAddress> vCities;
          // The postal code belongs to the Elmford of the other state, so the answer also shows
          // that the two towns of one name are kept apart.
          s.GetZipCandidate("99482", nullptr, nCount, vCities, nullptr);
          return PlaceTexts(vCities);
        },
        {"ELMFORD, WA (46.30100 -119.89850)"}},
       {"the centre of a city named in upper case",
        [](const ServiceGeoCoding& s) {
          CityCenterAddress city;
          city.m_strCountry = "USA";
          city.m_strState = "OR";
          city.m_strCity = "ELMFORD";
          // The record is passed in upper case here, so on the mixed-case map the city must be
          // found although its spelling differs.
          return s.ValidCityCenterAddress(&city) == quilo::kSuccess ? PlaceTexts(std::vector{city})
                                                                    : Texts();
        },
        {"ELMFORD, OR (45.90200 -119.49550)"}}});
}

// A town in a state that the map names in full, with streets whose names begin alike.
MapSource Fairhaven() {
  // The state is a full word and not a code of two letters, so its case can differ between the two
  // maps as that of a city can.
  const Place fairhaven{"USA", "Vermont", "Fairhaven"};
  // Captures the place by reference and is used only inside this function. The numbers come as the
  // left side and then the right; an empty pair, as on Strawberry Ln, means that the side has
  // none.
  const auto road = [&](const char* szName, SourceNumbers left, SourceNumbers right,
                        std::vector<BinPoint> vShape) {
    return SourceRoad{fairhaven, szName, left, right, std::move(vShape)};
  };
  MapSource source;
  source.m_vCities = {{fairhaven, At(43.602, -73.268)}};
  source.m_vPostalCodes = {{"05743", fairhaven, At(43.601, -73.269)}};
  // Main St runs north into Main Street Ext, and 5 Mile Rd, 5th Ave and Königsallee run east from
  // them; Kastanienweg runs north from the end of Königsallee, Strawberry Ln from that of 5th Ave.
  source.m_vRoads = {
      road("Main St", {1, 99}, {2, 98}, {At(43.600, -73.270), At(43.602, -73.270)}),
      road("Main Street Ext", {101, 199}, {100, 198}, {At(43.602, -73.270), At(43.604, -73.270)}),
      road("5 Mile Rd", {1, 99}, {2, 98}, {At(43.600, -73.270), At(43.600, -73.267)}),
      road("5th Ave", {1, 99}, {2, 98}, {At(43.602, -73.270), At(43.602, -73.267)}),
      road("Königsallee", {1, 99}, {2, 98}, {At(43.604, -73.270), At(43.604, -73.267)}),
      road("Kastanienweg", {1, 99}, {2, 98}, {At(43.604, -73.267), At(43.606, -73.267)}),
      road("Strawberry Ln", {}, {}, {At(43.602, -73.267), At(43.603, -73.266)})};
  return source;
}

// The same spot as the city centre set in Fairhaven().
constexpr BaseIntLatLon kInFairhaven = {4360200, -7326800};

TEST(StoredCase, GivesTheSameAnswersOnATownInAStateNamedInFull) {
  ExpectAlikeInBothCases(
      Fairhaven(), {{"a house number on the shorter of two names",
                     [](const ServiceGeoCoding& s) {
                       // Main Street Ext begins with the typed text letter for letter, yet the
                       // answer must be Main St, whose name is the same once STREET is shortened.
                       // 50 is 48/96 of the way from 2 to 98, so it lies halfway between 43.600
                       // and 43.602.
                       return Addresses(s, "50 Main Street", "Fairhaven Vermont", kInFairhaven);
                     },
                     {"50 MAIN ST; FAIRHAVEN, VERMONT (43.60100 -73.27000)"}},
                    {"a junction with a name that begins with a number",
                     [](const ServiceGeoCoding& s) {
                       // The answer names the two streets in the other order from the question,
                       // which is why the expected text begins with 5 MILE RD.
                       return Addresses(s, "Main St @ 5 Mile Rd", "Fairhaven Vermont",
                                        kInFairhaven);
                     },
                     {"5 MILE RD @ MAIN ST; FAIRHAVEN, VERMONT (43.60000 -73.27000)"}},
                    // STR stands for STREET, so only the name as it is written begins with it.
                    {"a junction with a street that begins with an abbreviation",
                     [](const ServiceGeoCoding& s) {
                       return Addresses(s, "5th Ave @ Str", "Fairhaven Vermont", kInFairhaven);
                     },
                     {"5TH AVE @ STRAWBERRY LN; FAIRHAVEN, VERMONT (43.60200 -73.26700)"}},
                    {"the street whose whole name was typed, without a number",
                     [](const ServiceGeoCoding& s) {
                       // Main Street Ext must not be offered as well. With no number the place is
                       // the middle of the street, at 43.601.
                       return HouseNumbers(s, "vermont", "fairhaven", "main st");
                     },
                     {" MAIN ST, FAIRHAVEN VERMONT (43.60100 -73.27000)"}},
                    {"the street whose whole name was typed, beginning with a number",
                     [](const ServiceGeoCoding& s) {
                       // The leading 5 is part of the name and must not be taken for a house
                       // number. The place is again the middle, halfway from -73.270 to -73.267.
                       return HouseNumbers(s, "vermont", "fairhaven", "5 mile rd");
                     },
                     {" 5 MILE RD, FAIRHAVEN VERMONT (43.60000 -73.26850)"}},
                    {"a house number on a name in other letters",
                     [](const ServiceGeoCoding& s) {
                       // The name has a letter outside ASCII, which must be matched in either case
                       // too. 12 is 10/96 of the way from 2 to 98; the expected place agrees with
                       // 0.05 + 0.9 × 10/96, or 0.144 of the road, which keeps the number clear of
                       // both ends.
                       return HouseNumbers(s, "vermont", "fairhaven", "königsallee12");
                     },
                     {"12号 KÖNIGSALLEE, FAIRHAVEN VERMONT (43.60399 -73.26956)"}},
                    {"a house number of a record that names the place in upper case",
                     [](const ServiceGeoCoding& s) {
                       StreetAddress address;
                       address.m_strCountry = "USA";
                       address.m_strState = "VERMONT";
                       address.m_strCity = "FAIRHAVEN";
                       address.m_strStreet = "MAIN ST";
                       address.m_strHouseNumber = "50";
                       // Takes kNumberPlaced alone as success, since other codes can come with a
                       // position that is not that of the number.
                       return s.ValidateStreetAddress(&address) == kNumberPlaced
                                  ? Texts{Text(address.m_strStreet, address)}
                                  : Texts();
                     },
                     {"MAIN ST (43.60100 -73.27000)"}},
                    {"states by the start of their names",
                     [](const ServiceGeoCoding& s) {
                       Texts vStates;
                       s.GetStateCandidates("usa", "verm", vStates, nullptr);
                       // The states come back in the spelling of the map, so they are upper-cased
                       // before the comparison.
                       for (std::string& strState : vStates) strState = Upper(strState);
                       return vStates;
                     },
                     {"VERMONT"}}});
}

}  // namespace
}  // namespace test
