/*
 * Turns a map source into search and suggestion requests, and runs them through the embedded
 * search. QuestionsAbout walks the cities, postal codes and roads, then looks for junctions among
 * all roads together. The question builders pair each request with a readable text, and Ask sends
 * it to the call that fits its type and serialises the response.
 */
#include "support/facade/questions.h"

#include <map>
#include <utility>

namespace test {
namespace {

// std::to_string writes six decimals, just enough for millionths: 45902000 becomes "45.902000".
std::string Degrees(int32_t nMillionths) { return std::to_string(nMillionths / 1e6); }

std::string Location(BinPoint position) {
  return Degrees(position.m_nY) + ',' + Degrees(position.m_nX);
}

std::string PlaceLine(const Place& place) { return place.m_strCity + ", " + place.m_strState; }

void AskAboutRoad(const SourceRoad& road, Questions& vQuestions) {
  constexpr int32_t kBeside = 3 * kPositionStep;
  const BinPoint start = road.m_vShape[0];
  const BinPoint next = road.m_vShape[1];
  // A third of the way along the first segment, then three position steps aside on both axes. For
  // x from 0 to 300 that is 100 plus the three steps. The shape needs at least two points.
  vQuestions.push_back(ReverseQuestion({start.m_nX + (next.m_nX - start.m_nX) / 3 + kBeside,
                                        start.m_nY + (next.m_nY - start.m_nY) / 3 + kBeside}));
  if (road.m_strName.empty()) return;
  vQuestions.push_back(AddressQuestion(road.m_strName, PlaceLine(road.m_place), start));
  if (!road.m_left.m_bPresent) return;
  const std::string strHouse = std::to_string(road.m_left.m_nFrom) + ' ' + road.m_strName;
  vQuestions.push_back(AddressQuestion(strHouse, PlaceLine(road.m_place), start));
  // Without a place line, only the current location hints at which town is meant.
  vQuestions.push_back(AddressQuestion(strHouse, "", start));
}

// Remembers the first road name seen at each end point and pairs later, different names with it.
// If A, B and C end at one point in that order, the questions are "B and A" and "C and A", but not
// "C and B". Ends must match exactly, and inner points of a shape do not count.
void AskAboutJunctions(const std::vector<SourceRoad>& vRoads, Questions& vQuestions) {
  std::map<std::pair<int32_t, int32_t>, std::string> mapFirstNames;
  for (const SourceRoad& road : vRoads) {
    if (road.m_strName.empty()) continue;
    for (const BinPoint end : {road.m_vShape.front(), road.m_vShape.back()}) {
      const std::string& strOther =
          mapFirstNames.try_emplace({end.m_nX, end.m_nY}, road.m_strName).first->second;
      // Equal names mean that this road has just entered its own, or that a road of the same name
      // ends here too.
      if (strOther == road.m_strName) continue;
      vQuestions.push_back(
          AddressQuestion(road.m_strName + " and " + strOther, PlaceLine(road.m_place), end));
    }
  }
}

auto Respond(const proto::EntitySearchRequest& request) {
  return EmbeddedSearch::GetInstance()->Search(request);
}

auto Respond(const proto::EntitySuggestionsRequest& request) {
  return EmbeddedSearch::GetInstance()->Suggestion(request);
}

}  // namespace

Question AddressQuestion(const std::string& strStreetLine, const std::string& strPlaceLine,
                         BinPoint position) {
  proto::EntitySearchRequest request;
  // Both lines are always sent, an empty one as [0, ""], so the place line stays second.
  request.set_query(R"(={"address_search_query": {"lines": [[0, ")" + strStreetLine +
                    R"("], [0, ")" + strPlaceLine + R"("]]}})");
  request.set_current_location(Location(position));
  return {strStreetLine + " / " + strPlaceLine, request};
}

Question ReverseQuestion(BinPoint position) {
  proto::EntitySearchRequest request;
  request.set_query(R"(={"rgc_search_query": {"location": {"lat": )" + Degrees(position.m_nY) +
                    R"(, "lon": )" + Degrees(position.m_nX) + "}}}");
  return {"streets at " + Location(position), request};
}

Question CityQuestion(const std::string& strKeyword, BinPoint position) {
  proto::EntitySuggestionsRequest request;
  request.set_type(proto::SUGGESTIONS_TYPE_CITY);
  request.set_keyword(strKeyword);
  request.set_current_location(Location(position));
  return {"cities like " + strKeyword, request};
}

Questions QuestionsAbout(const MapSource& source) {
  Questions vQuestions;
  for (const SourceCity& city : source.m_vCities) {
    vQuestions.push_back(AddressQuestion("", PlaceLine(city.m_place), city.m_center));
    // The first two bytes of the name, "El" for "Elmford"; a shorter name is used whole.
    vQuestions.push_back(CityQuestion(city.m_place.m_strCity.substr(0, 2), city.m_center));
  }
  for (const SourcePostalCode& code : source.m_vPostalCodes) {
    vQuestions.push_back(AddressQuestion("", code.m_strCode, code.m_center));
  }
  for (const SourceRoad& road : source.m_vRoads) AskAboutRoad(road, vQuestions);
  // Needs all the roads at once, since a junction shows only when a second road ends at the same
  // point.
  AskAboutJunctions(source.m_vRoads, vQuestions);
  return vQuestions;
}

Questions TourOfSampleTown() {
  const BinPoint elmford = At(45.902, -119.4955);
  return {AddressQuestion("250 Main St", "Elmford, OR", elmford),
          AddressQuestion("150 Water St", "99481", elmford),
          AddressQuestion("1500 Winding Creek Rd", "", elmford),
          AddressQuestion("Birch St and 3rd Ave", "Elmford, OR", elmford),
          AddressQuestion("", "Northbank, WA", elmford),
          AddressQuestion("", "97992", elmford),
          CityQuestion("El", elmford),
          ReverseQuestion(At(45.9019, -119.4971)),
          ReverseQuestion(At(45.9119, -119.4971))};  // at the state line, between two files
}

Answer Ask(const Question& question) {
  // The generic lambda is instantiated for both request types, and overload resolution on Respond
  // picks the search or the suggestion call. Both branches give a string, as std::visit requires
  // one return type.
  return std::visit(
      [](const auto& request) {
        const auto pResponse = Respond(request);
        return pResponse ? pResponse->SerializeAsString() : Answer();
      },
      question.m_request);
}

// Answers keep the order of the questions, so equal indexes belong together.
Answers Ask(const Questions& vQuestions) {
  Answers vAnswers;
  for (const Question& question : vQuestions) vAnswers.push_back(Ask(question));
  return vAnswers;
}

}  // namespace test
