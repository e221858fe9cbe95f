/*
 * Turns a map's source into serialised requests grouped by kind, and sends them through the facade
 * when a benchmark asks them. Addresses and positions become JSON documents inside a search
 * request, while suggestions have a request type of their own. Question::Ask chooses the type by
 * the flag, so flag and bytes must be set together, as Search and Suggestion do.
 */
#include "workload.h"

#include <algorithm>
#include <iterator>
#include <random>
#include <utility>

#include "facade/embedded_search.h"

namespace {

constexpr size_t kMostPerKind = 2000;
constexpr size_t kTypedLetters = 3;
constexpr int32_t kRoadside = 100;  // about ten metres
// Far enough off a road that the nearest may lie beyond the side of the first box that holds one.
constexpr int32_t kAfield = 3000;

// The member pointer passed in decides both message types. Bytes that do not parse, a null
// response and a response that serialises to nothing all count as unanswered.
template <class Request, class Response>
bool Exchange(const std::string& strBytes,
              std::unique_ptr<Response> (EmbeddedSearch::*ask)(const Request&)) {
  Request request;
  if (!request.ParsePartialFromString(strBytes)) return false;
  const std::unique_ptr<Response> pResponse = (EmbeddedSearch::GetInstance()->*ask)(request);
  return pResponse && !pResponse->SerializePartialAsString().empty();
}

std::string Location(BinPoint point) {
  return std::to_string(point.GetLatitude()) + ',' + std::to_string(point.GetLongitude());
}

std::string PlaceLine(const test::Place& place) {
  return place.m_strCity + ", " + place.m_strState;
}

Question Search(const std::string& strDocument, BinPoint position) {
  proto::EntitySearchRequest request;
  request.set_query('=' + strDocument);
  request.set_current_location(Location(position));
  return {false, request.SerializePartialAsString()};
}

// Either text may be empty, and its line is still sent: "nearby" questions leave out the place,
// "place" and "postal" questions the street.
Question Address(const std::string& strStreet, const std::string& strPlace, BinPoint position) {
  return Search(R"({"address_search_query":{"lines":[{"name":"street","text":")" + strStreet +
                    R"("},{"name":"place","text":")" + strPlace + R"("}]}})",
                position);
}

Question Reverse(BinPoint position) {
  return Search(R"({"rgc_search_query":{"location":{"lat":)" +
                    std::to_string(position.GetLatitude()) + R"(,"lon":)" +
                    std::to_string(position.GetLongitude()) + "}}}",
                position);
}

Question Suggestion(const std::string& strTyped, BinPoint position) {
  proto::EntitySuggestionsRequest request;
  request.set_type(proto::SUGGESTIONS_TYPE_CITY);
  request.set_keyword(strTyped);
  request.set_current_location(Location(position));
  return {true, request.SerializePartialAsString()};
}

// In no order, so that one question does not warm the caches for the next.
template <class Item>
std::vector<Item> Draw(const std::vector<Item>& vAll) {
  // A default-constructed generator has a fixed seed, which keeps the draw the same from run to
  // run.
  std::mt19937 random;
  std::vector<Item> vDrawn;
  // Takes the whole list when it has 2000 items or fewer. The sample keeps the order of the list,
  // hence the shuffle after it.
  std::sample(vAll.begin(), vAll.end(), std::back_inserter(vDrawn), kMostPerKind, random);
  std::shuffle(vDrawn.begin(), vDrawn.end(), random);
  return vDrawn;
}

void AddRoadQuestions(const std::vector<test::SourceRoad>& vRoads, Workload& workload) {
  // Indexes all named roads, not just the drawn ones, so that a drawn road can find whatever
  // starts at its end. The pointers refer to names in vRoads, which must stay unchanged meanwhile.
  // Each road needs at least one point in its shape.
  std::multimap<std::pair<int32_t, int32_t>, const std::string*> mapNamesByStart;
  for (const test::SourceRoad& road : vRoads) {
    const BinPoint start = road.m_vShape.front();
    if (!road.m_strName.empty()) {
      mapNamesByStart.insert({{start.m_nX, start.m_nY}, &road.m_strName});
    }
  }

  for (const test::SourceRoad& road : Draw(vRoads)) {
    if (road.m_strName.empty()) continue;
    const BinPoint end = road.m_vShape.back();
    const std::string strPlace = PlaceLine(road.m_place);
    // A kind comes into being with its first question, so one that gets none never appears in the
    // workload.
    workload["reverse"].push_back(Reverse({end.m_nX + kRoadside, end.m_nY + 2 * kRoadside}));
    workload["reverse_afield"].push_back(Reverse({end.m_nX + kAfield, end.m_nY + kAfield}));
    if (road.m_left.m_bPresent) {
      const std::string strHouse = std::to_string(road.m_left.m_nFrom) + ' ' + road.m_strName;
      workload["address"].push_back(Address(strHouse, strPlace, end));
      workload["nearby"].push_back(Address(strHouse, "", end));
    }
    // Coordinates must match exactly. In the town grid, the first block of Alder St ends where its
    // second block and Birchwood Ave start; the name check passes over the former and gives "Alder
    // St and Birchwood Ave".
    const auto [itFirst, itEnd] = mapNamesByStart.equal_range({end.m_nX, end.m_nY});
    const auto itOther = std::find_if(
        itFirst, itEnd, [&](const auto& entry) { return *entry.second != road.m_strName; });
    if (itOther != itEnd) {
      workload["cross"].push_back(
          Address(road.m_strName + " and " + *itOther->second, strPlace, end));
    }
  }
}

}  // namespace

bool Question::Ask() const {
  return m_bSuggestion ? Exchange(m_strBytes, &EmbeddedSearch::Suggestion)
                       : Exchange(m_strBytes, &EmbeddedSearch::Search);
}

Workload DrawWorkload(const test::MapSource& source) {
  Workload workload;
  AddRoadQuestions(source.m_vRoads, workload);
  for (const test::SourceCity& city : Draw(source.m_vCities)) {
    workload["place"].push_back(Address("", PlaceLine(city.m_place), city.m_center));
    workload["suggest"].push_back(
        Suggestion(city.m_place.m_strCity.substr(0, kTypedLetters), city.m_center));
  }
  for (const test::SourcePostalCode& code : Draw(source.m_vPostalCodes)) {
    workload["postal"].push_back(Address("", code.m_strCode, code.m_center));
  }
  return workload;
}

Question RepeatedPlace::WithWords(size_t nWords) const {
  std::string strPlace;
  // Room for each word and a space avoids regrowing the string: three times "Elm" fills 11 of 12
  // reserved bytes.
  strPlace.reserve(nWords * (m_strWord.size() + 1));
  for (size_t i = 0; i < nWords; ++i) strPlace.append(i == 0 ? "" : " ").append(m_strWord);
  return Address(m_strStreetLine, strPlace, m_position);
}

std::optional<RepeatedPlace> DrawRepeatedPlace(const test::MapSource& source) {
  const auto itRoad = std::find_if(
      source.m_vRoads.begin(), source.m_vRoads.end(), [](const test::SourceRoad& road) {
        // The town name is required as well, because it becomes the repeated word.
        return road.m_left.m_bPresent && !road.m_strName.empty() && !road.m_place.m_strCity.empty();
      });
  if (itRoad == source.m_vRoads.end()) return std::nullopt;
  return RepeatedPlace{std::to_string(itRoad->m_left.m_nFrom) + ' ' + itRoad->m_strName,
                       itRoad->m_place.m_strCity, itRoad->m_vShape.back()};
}
