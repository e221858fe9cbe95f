// What the application sees of a map must not depend on whether the map stores its names in mixed
// or in upper case, nor on the case in which the user types: the answers agree but for the case of
// the names that the map spells out.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

#include "support/facade/questions.h"
#include "support/facade/running_library.h"
#include "support/map_builder/map_builder.h"
#include "utility/text/geocode_string_utils.h"

namespace test {
namespace {

std::string Upper(const std::string& strText) { return GeocodeStringUtils::StringToUpper(strText); }

std::string Lower(std::string strText) {
  for (char& c : strText) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return strText;
}

std::string Position(double dLat, double dLon) {
  char szPosition[64];
  std::snprintf(szPosition, sizeof(szPosition), " (%.5f %.5f)", dLat, dLon);
  return szPosition;
}

// One line for each result: `line` of its entity for a search, "LABEL; QUERY" for a suggestion.
// Nothing at all when there is no response.
std::vector<std::string> Lines(const Question& question, const Answer& answer,
                               const std::function<std::string(const proto::Entity&)>& line) {
  std::vector<std::string> vLines;
  if (answer.empty()) return vLines;
  if (std::holds_alternative<proto::EntitySuggestionsRequest>(question.m_request)) {
    proto::EntitySuggestionsResponse response;
    response.ParseFromString(answer);
    for (const auto& result : response.result()) {
      vLines.push_back(result.suggestion().display_label() + "; " + result.suggestion().query());
    }
    return vLines;
  }
  proto::EntitySearchResponse response;
  response.ParseFromString(answer);
  for (const auto& result : response.result()) vLines.push_back(line(result.entity()));
  return vLines;
}

// One line for each result, in upper case: "NAME (lat lon)" for a search, "LABEL; QUERY" for a
// suggestion.
std::vector<std::string> Read(const Question& question, const Answer& answer) {
  std::vector<std::string> vLines = Lines(question, answer, [](const proto::Entity& entity) {
    return entity.name() + Position(entity.rooftop_geocode().lat(), entity.rooftop_geocode().lon());
  });
  for (std::string& strLine : vLines) strLine = Upper(strLine);
  return vLines;
}

using Spelling = std::function<std::string(const std::string&)>;

struct Asked {
  const char* szWhat;
  std::function<Question(const Spelling&)> ask;
  std::vector<std::string> right;
};

const BinPoint kInElmford = At(45.902, -119.4955);

// The texts as the sample town's names spell them; each is also asked in lower and in upper case.
const std::vector<Asked> kAskedOfSampleTown = {
    {"a house number in a city and state",
     [](const Spelling& s) {
       return AddressQuestion(s("250 Main St"), s("Elmford, OR"), kInElmford);
     },
     {"250 MAIN ST, ELMFORD, OR (45.90200 -119.49546)"}},
    {"a house number in a city of two states",
     [](const Spelling& s) { return AddressQuestion(s("150 Main St"), s("Elmford"), kInElmford); },
     {"150 MAIN ST, ELMFORD, OR (45.90200 -119.49846)",
      "150 MAIN ST, ELMFORD, WA (46.30000 -119.89846)"}},
    {"a house number by postal code",
     [](const Spelling& s) { return AddressQuestion(s("150 Water St"), "99481", kInElmford); },
     {"150 WATER ST, NORTHBANK, WA (45.92000 -119.49846)"}},
    {"a house number nearby",
     [](const Spelling& s) { return AddressQuestion(s("1500 Winding Creek Rd"), "", kInElmford); },
     {"1500 WINDING CREEK RD, ELMFORD, OR (45.89098 -119.51353)"}},
    {"a junction",
     [](const Spelling& s) {
       return AddressQuestion(s("Birch St and 3rd Ave"), s("Elmford, OR"), kInElmford);
     },
     {"BIRCH ST @ 3RD AVE, ELMFORD, OR (45.90400 -119.49700)"}},
    {"a junction nearby",
     [](const Spelling& s) { return AddressQuestion(s("Main St @ Birch St"), "", kInElmford); },
     {"BIRCH ST @ MAIN ST, ELMFORD, OR (45.90200 -119.49700)"}},
    {"a junction by the starts of the names",
     [](const Spelling& s) {
       return AddressQuestion(s("Main @ Bir"), s("Elmford OR"), kInElmford);
     },
     {"MAIN ST @ BIRCH ST, ELMFORD, OR (45.90200 -119.49700)"}},
    {"the streets that begin alike",
     [](const Spelling& s) { return AddressQuestion(s("Orchard"), s("Elmford OR"), kInElmford); },
     {"ORCHARD WAY, ELMFORD, OR (45.90200 -119.50100)",
      "ORCHARD LOOP, ELMFORD, OR (45.90160 -119.50350)"}},
    {"a city and state",
     [](const Spelling& s) { return AddressQuestion("", s("Northbank, WA"), kInElmford); },
     {"NORTHBANK, WA (45.92100 -119.49700)"}},
    {"a city of two states",
     [](const Spelling& s) { return AddressQuestion("", s("Elmford"), kInElmford); },
     {"ELMFORD, OR (45.90200 -119.49550)", "ELMFORD, WA (46.30100 -119.89850)"}},
    {"a city and postal code",
     [](const Spelling& s) { return AddressQuestion("", s("Elm Hollow 97993"), kInElmford); },
     {"ELM HOLLOW, OR 97993 (45.88120 -119.52880)"}},
    {"a postal code",
     [](const Spelling&) { return AddressQuestion("", "97992", kInElmford); },
     {"ELMFORD, OR 97992 (45.90200 -119.49100)"}},
    {"cities by the start of their names",
     [](const Spelling& s) { return CityQuestion(s("Elm"), kInElmford); },
     {"ELMFORD, OR; CITY=ELMFORD;STATE=OR", "ELM HOLLOW, OR; CITY=ELM HOLLOW;STATE=OR",
      "ELMFORD, WA; CITY=ELMFORD;STATE=WA"}},
    {"the streets at a position",
     [](const Spelling&) { return ReverseQuestion(At(45.9019, -119.4971)); },
     {"BIRCH ST @ MAIN ST ELMFORD, OR (45.90190 -119.49700)",
      "MAIN ST @ BIRCH ST ELMFORD, OR (45.90200 -119.49710)"}},
};

std::vector<std::vector<std::string>> AnswersOn(const MapSource& source,
                                                const std::vector<Asked>& vAsked) {
  const TempDir map;
  BuildMap(source, map.Path());
  const RunningLibrary library(map);
  EXPECT_TRUE(library.HasStarted());
  std::vector<std::vector<std::string>> vAnswers;
  for (const Spelling& spelling :
       {Spelling([](const std::string& s) { return s; }), Spelling(Lower), Spelling(Upper)}) {
    for (const Asked& asked : vAsked) {
      const Question question = asked.ask(spelling);
      vAnswers.push_back(Read(question, Ask(question)));
    }
  }
  return vAnswers;
}

void ExpectAlike(const MapSource& source, const std::vector<Asked>& vAsked) {
  const auto vMixed = AnswersOn(source, vAsked);
  const auto vUpper = AnswersOn(InUpperCase(source), vAsked);
  const char* const szSpellings[] = {"as the map spells it", "in lower case", "in upper case"};
  for (size_t i = 0; i < vMixed.size(); ++i) {
    const Asked& asked = vAsked[i % vAsked.size()];
    const char* szTyped = szSpellings[i / vAsked.size()];
    EXPECT_EQ(vMixed[i], asked.right) << asked.szWhat << ", typed " << szTyped << ", mixed case";
    EXPECT_EQ(vUpper[i], asked.right) << asked.szWhat << ", typed " << szTyped << ", upper case";
  }
}

TEST(StoredCase, TheApplicationGetsTheSameAnswersWhateverTheCase) {
  ExpectAlike(ReadMapSource(SampleTownFolder()), kAskedOfSampleTown);
}

// "DeKalb" comes before "Deer" as stored, after it in upper case.
MapSource Dekalb() {
  const Place dekalb{"USA", "IL", "DeKalb"};
  MapSource source;
  source.m_vCities = {{dekalb, At(41.93, -88.75)}};
  source.m_vRoads = {
      {dekalb, "DeKalb Ave", {1, 99}, {2, 98}, {At(41.930, -88.750), At(41.930, -88.747)}},
      {dekalb, "Deer Run", {1, 99}, {2, 98}, {At(41.930, -88.750), At(41.932, -88.750)}}};
  return source;
}

TEST(StoredCase, OrdersStreetsAsNearAsEachOtherAlikeWhateverTheCase) {
  ExpectAlike(Dekalb(), {{"the streets at their junction",
                          [](const Spelling&) { return ReverseQuestion(At(41.930, -88.750)); },
                          {"DEER RUN @ DEKALB AVE DEKALB, IL (41.93000 -88.75000)",
                           "DEKALB AVE @ DEER RUN DEKALB, IL (41.93000 -88.75000)"}}});
}

// Every variant of Main St and of 1st Ave lies nearer the centre than the street itself. The house
// numbers run alike on every road, and the other roads keep clear of the junctions of Birch St.
MapSource Testville() {
  const Place testville{"USA", "TX", "Testville"};
  MapSource source;
  source.m_vCities = {{testville, At(30.0, -97.0)}};
  const auto road = [&](const char* szName, std::vector<BinPoint> vShape) {
    source.m_vRoads.push_back({testville, szName, {101, 199}, {100, 198}, std::move(vShape)});
  };
  road("Main St Ext", {At(30.001, -97.000), At(30.001, -96.998)});
  road("Main St N", {At(30.002, -96.999), At(30.002, -96.997)});
  road("Main Street Pl", {At(30.003, -96.999), At(30.003, -96.997)});
  road("N Main St", {At(30.004, -96.999), At(30.004, -96.997)});
  road("Main St", {At(30.020, -97.000), At(30.020, -96.998)});
  road("Birch St", {At(30.000, -97.000), At(30.001, -97.000)});
  road("Birch St", {At(30.001, -97.000), At(30.020, -97.000)});
  road("1st Ave N", {At(29.999, -96.999), At(29.999, -96.997)});
  road("N 1st Ave", {At(29.998, -96.999), At(29.998, -96.997)});
  road("1st Ave", {At(29.980, -96.999), At(29.980, -96.997)});
  road("DeWolfe St", {At(30.010, -96.990), At(30.010, -96.988)});
  road("Deacon St", {At(30.011, -96.990), At(30.011, -96.988)});
  road("Dana St", {At(30.012, -96.990), At(30.012, -96.988)});
  return source;
}

// The first answer to each question; the others follow it as near as they are.
void ExpectFirstAnswers(const MapSource& source, const std::vector<Asked>& vAsked) {
  const auto vMixed = AnswersOn(source, vAsked);
  const auto vUpper = AnswersOn(InUpperCase(source), vAsked);
  const auto first = [](const std::vector<std::string>& vLines) {
    return vLines.empty() ? std::string("nothing") : vLines.front();
  };
  for (size_t i = 0; i < vMixed.size(); ++i) {
    const Asked& asked = vAsked[i % vAsked.size()];
    EXPECT_EQ(first(vMixed[i]), asked.right.front()) << asked.szWhat << ", mixed case";
    EXPECT_EQ(first(vUpper[i]), asked.right.front()) << asked.szWhat << ", upper case";
  }
}

TEST(StoredCase, AnswersTheStreetThatWasTypedFirst) {
  const BinPoint center = At(30.0, -97.0);
  const auto inTown = [&](const char* szWhat, const char* szStreetLine, std::string strFirst) {
    return Asked{szWhat,
                 [=](const Spelling& s) {
                   return AddressQuestion(s(szStreetLine), s("Testville TX"), center);
                 },
                 {std::move(strFirst)}};
  };
  ExpectFirstAnswers(
      Testville(),
      {inTown("a name", "150 Main St", "150 MAIN ST, TESTVILLE, TX (30.02000 -96.99897)"),
       inTown("a name with its type in full", "150 Main Street",
              "150 MAIN ST, TESTVILLE, TX (30.02000 -96.99897)"),
       inTown("an ordinal", "150 1st Ave", "150 1ST AVE, TESTVILLE, TX (29.98000 -96.99797)"),
       inTown("a longer name", "150 Main St Ext",
              "150 MAIN ST EXT, TESTVILLE, TX (30.00100 -96.99897)"),
       inTown("the start of names", "150 Main",
              "150 MAIN ST EXT, TESTVILLE, TX (30.00100 -96.99897)"),
       inTown("a direction after the name", "150 Main Street North",
              "150 MAIN ST N, TESTVILLE, TX (30.00200 -96.99797)"),
       inTown("a direction after an ordinal", "150 1st Ave North",
              "150 1ST AVE N, TESTVILLE, TX (29.99900 -96.99797)"),
       inTown("a direction before the name", "150 North Main St",
              "150 MAIN ST N, TESTVILLE, TX (30.00200 -96.99797)"),
       inTown("a junction", "Main St @ Birch St",
              "BIRCH ST @ MAIN ST, TESTVILLE, TX (30.02000 -97.00000)"),
       {"a name nearby",
        [&](const Spelling& s) { return AddressQuestion(s("150 Main St"), "", center); },
        {"150 MAIN ST, TESTVILLE, TX (30.02000 -96.99897)"}},
       {"a junction nearby",
        [&](const Spelling& s) { return AddressQuestion(s("Main St and Birch St"), "", center); },
        {"BIRCH ST @ MAIN ST, TESTVILLE, TX (30.02000 -97.00000)"}},
       // Beyond the search radius every street is as far as any other.
       {"the start of names far from the town",
        [](const Spelling& s) {
          return AddressQuestion(s("De"), s("Testville TX"), At(45.0, -97.0));
        },
        {"DEACON ST, TESTVILLE, TX (30.01100 -96.98900)"}}});
}

// Latin-1 letters have their cases too, and the state is named in full.
MapSource Espanola() {
  const Place espanola{"USA", "New Mexico", "Española"};
  MapSource source;
  source.m_vCities = {{espanola, At(35.991, -106.081)}};
  source.m_vRoads = {{espanola,
                      "Calle Año Nuevo",
                      {1, 99},
                      {2, 98},
                      {At(35.990, -106.082), At(35.990, -106.079)}}};
  return source;
}

TEST(StoredCase, FindsNamesOfLatinLettersWhateverTheCase) {
  const BinPoint inEspanola = At(35.991, -106.081);
  ExpectAlike(Espanola(), {{"a house number",
                            [&](const Spelling& s) {
                              return AddressQuestion(s("50 Calle Año Nuevo"),
                                                     s("Española, New Mexico"), inEspanola);
                            },
                            {"50 CALLE AÑO NUEVO, ESPAÑOLA, NEW MEXICO (35.99000 -106.08050)"}},
                           {"the street at a position",
                            [](const Spelling&) { return ReverseQuestion(At(35.9901, -106.0805)); },
                            {"CALLE AÑO NUEVO ESPAÑOLA, NEW MEXICO (35.99000 -106.08050)"}},
                           {"a city",
                            [&](const Spelling& s) { return CityQuestion(s("Españ"), inEspanola); },
                            {"ESPAÑOLA, NEW MEXICO; CITY=ESPAÑOLA;STATE=NEW MEXICO"}}});
}

// The sample town with its Oregon spelt out, as its Washington is not.
MapSource WithOregonSpeltOut(MapSource source) {
  const auto spell = [](Place& place) {
    if (place.m_strState == "OR") place.m_strState = "Oregon";
  };
  for (SourceCity& city : source.m_vCities) spell(city.m_place);
  for (SourcePostalCode& code : source.m_vPostalCodes) spell(code.m_place);
  for (SourceRoad& road : source.m_vRoads) spell(road.m_place);
  return source;
}

// One line for each result, as the library spells it: "NAME; STATE" for a search, "LABEL; QUERY"
// for a suggestion.
std::vector<std::string> Spelt(const Question& question, const Answer& answer) {
  return Lines(question, answer, [](const proto::Entity& entity) {
    return entity.name() + "; " + entity.display_address().state();
  });
}

TEST(StoredCase, AnswersWithTheStateAsTheMapSpellsItWhereverThePlaceLineNamesIt) {
  const TempDir map;
  BuildMap(WithOregonSpeltOut(ReadMapSource(SampleTownFolder())), map.Path());
  const RunningLibrary library(map);
  ASSERT_TRUE(library.HasStarted());
  const struct {
    Question question;
    std::vector<std::string> right;
  } cases[] = {
      {AddressQuestion("", "97991", kInElmford), {"Elmford, Oregon 97991; Oregon"}},
      {AddressQuestion("", "9799", kInElmford),
       {"Elmford, Oregon 97991; Oregon", "Elmford, Oregon 97992; Oregon",
        "Elm Hollow, Oregon 97993; Oregon", "Sagewick, Oregon 97994; Oregon"}},
      {AddressQuestion("", "Elmford 97991", kInElmford), {"Elmford, Oregon 97991; Oregon"}},
      {AddressQuestion("", "elmford, oregon", kInElmford), {"Elmford, Oregon; Oregon"}},
      {AddressQuestion("150 Main St", "97991", kInElmford),
       {"150 Main St, Elmford, Oregon; Oregon"}},
      {AddressQuestion("Main St", "97991", kInElmford), {"Main St, Elmford, Oregon; Oregon"}},
      {AddressQuestion("Birch St and 3rd Ave", "97991", kInElmford),
       {"Birch St @ 3rd Ave, Elmford, Oregon; Oregon"}},
      {ReverseQuestion(At(45.9019, -119.4971)),
       {"Birch St @ Main St Elmford, Oregon; Oregon",
        "Main St @ Birch St Elmford, Oregon; Oregon"}},
      {CityQuestion("Elm H", kInElmford), {"Elm Hollow, Oregon; city=Elm Hollow;state=Oregon"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Spelt(c.question, Ask(c.question)), c.right) << c.question.m_strText;
  }
}

}  // namespace
}  // namespace test
