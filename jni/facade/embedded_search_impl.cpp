/*
 * Turns protocol requests into calls of the geocoding services and their records back into
 * protocol messages. Search parses the query text and goes either to the address search or to the
 * reverse search, and both end in Respond, which sets the status and fills one page. Suggestion
 * has its own path but shares the address queue and the paging. The work given to a queue fills
 * local variables by reference, so the code relies on Run returning only when that work is done.
 */
#include "facade/embedded_search_impl.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "quilo/geocoding/service_geo_coding.h"
#include "quilo/geocoding/service_rgc.h"
#include "quilo/service/search_queue.h"

namespace {

// A double, so that dividing the integer coordinates keeps the fraction of a degree.
constexpr double kUnitsPerDegree = BaseIntLatLon::kUnitsPerDegree;
constexpr int kConfiguredRadius = 0;

quilo::SearchQueue g_addressSearches(quilo::kServiceAC);
quilo::SearchQueue g_reverseSearches(quilo::kServiceRgc);

// The separator goes in only together with a part, so a missing part leaves no stray comma.
void AppendPart(std::string& strText, std::string_view separator, const std::string& strPart) {
  if (!strPart.empty()) strText.append(separator).append(strPart);
}

std::string DisplayText(const quilo::FullAddress& address) {
  std::string strText = address.m_strLine1;
  AppendPart(strText, strText.empty() ? "" : ", ", address.m_strLine2);
  return strText;
}

// House number 12, "MAIN ST", "SALEM", "MA" and "01970" give "12 MAIN ST SALEM, MA, 01970"; a
// cross street "OAK AVE" would add " @ OAK AVE" after the street.
std::string DisplayText(const quilo::RgcAddress& address) {
  std::string strText;
  if (!address.m_strHouseNumber.empty()) strText.append(address.m_strHouseNumber).append(" ");
  strText += address.m_strStreet;
  AppendPart(strText, " @ ", address.m_strCrossStreet);
  AppendPart(strText, " ", address.m_strCity);
  AppendPart(strText, ", ", address.m_strState);
  AppendPart(strText, ", ", address.m_strPostalCode);
  return strText;
}

// The records of the two services name these parts alike.
template <class Parts>
void FillEntity(std::string strDisplayText, const Parts& parts, proto::Entity& entity) {
  entity.set_entity_type(proto::ENTITY_TYPE_ADDRESS);
  // Copies the text, which is moved away further down; the name must be set before that.
  entity.set_name(strDisplayText);
  entity.mutable_rooftop_geocode()->set_lat(parts.m_nLat / kUnitsPerDegree);
  entity.mutable_rooftop_geocode()->set_lon(parts.m_nLon / kUnitsPerDegree);

  proto::Address& address = *entity.mutable_display_address();
  address.set_formatted_address(std::move(strDisplayText));
  address.set_house_number(parts.m_strHouseNumber);
  address.mutable_street()->set_formatted_name(parts.m_strStreet);
  address.set_city(parts.m_strCity);
  address.set_state(parts.m_strState);
  address.set_postal_code(parts.m_strPostalCode);
}

void SetCrossStreet(const std::string& strName, proto::Entity& entity) {
  entity.mutable_display_address()->mutable_cross_street()->set_formatted_name(strName);
}

void FillEntity(const quilo::FullAddress& address, proto::Entity& entity) {
  FillEntity(DisplayText(address), address.m_combined, entity);
  const std::string& strCrossStreet = address.m_combined.m_strCrossStreet;
  // Asking for the mutable cross street creates it in the message, so an address without one must
  // not get this far.
  if (!strCrossStreet.empty()) SetCrossStreet(strCrossStreet, entity);
}

void FillEntity(const quilo::RgcAddress& address, proto::Entity& entity) {
  FillEntity(DisplayText(address), address, entity);
  // Here the cross street is present in every result, if need be with an empty name.
  SetCrossStreet(address.m_strCrossStreet, entity);
}

// The end of the page that starts at `nStart` in a list of `nCount` results.
template <class Request>
size_t PageEnd(const Request& request, size_t nStart, size_t nCount) {
  // Without a limit the page runs to the end, and a negative limit counts as 0. With 12 results, a
  // start of 10 and a limit of 5 the end is 12. A start of 20 also gives 12, which lies before the
  // start, so the caller's loop does not run.
  if (!request.has_limit()) return nCount;
  return std::min(nCount, nStart + static_cast<size_t>(std::max(request.limit(), 0)));
}

template <class Result>
std::unique_ptr<proto::EntitySearchResponse> Respond(const proto::EntitySearchRequest& request,
                                                     const std::vector<Result>& vResults) {
  if (vResults.empty()) return nullptr;
  auto pResponse = std::make_unique<proto::EntitySearchResponse>();
  // Status and total describe all results, not the page. An offset past the end therefore gives a
  // response with a total but no entries, while an empty list gives null.
  pResponse->mutable_status()->set_status(vResults.size() == 1 ? proto::SUB_STATUS_SINGLE_MATCH
                                                               : proto::SUB_STATUS_SEVERAL_MATCHES);
  pResponse->set_total_results(static_cast<int>(vResults.size()));
  const auto nStart = static_cast<size_t>(std::max(request.offset(), 0));
  const size_t nEnd = PageEnd(request, nStart, vResults.size());
  for (size_t i = nStart; i < nEnd; ++i) {
    FillEntity(vResults[i], *pResponse->add_result()->mutable_entity());
  }
  return pResponse;
}

// The query is in a form of keys and values: "SALEM" and "MA" give "city=SALEM;state=MA".
void FillSuggestion(const CityCenterAddress& city, proto::QuerySuggestion& suggestion) {
  suggestion.set_display_label(city.m_strCity + ", " + city.m_strState);
  suggestion.set_query("city=" + city.m_strCity + ";" + "state=" + city.m_strState);
}

}  // namespace

std::unique_ptr<proto::EntitySearchResponse> EmbeddedSearchImpl::Search(
    const proto::EntitySearchRequest& request) {
  SearchQuery query = ParseSearchQuery(request.query());
  if (auto* pAddress = std::get_if<AddressQuery>(&query)) {
    return SearchAC(request, std::move(*pAddress));
  }
  if (const auto* pReverse = std::get_if<ReverseQuery>(&query)) {
    return SearchRGC(request, *pReverse);
  }
  // The text was neither an address nor a position.
  return nullptr;
}

std::unique_ptr<proto::EntitySearchResponse> EmbeddedSearchImpl::SearchAC(
    const proto::EntitySearchRequest& request, AddressQuery query) {
  quilo::FullAddress wanted;
  wanted.m_strLine1 = std::move(query.m_strStreetLine);
  wanted.m_strLine2 = std::move(query.m_strPlaceLine);
  // Without a usable location the position stays (0, 0).
  ConvertLocation(request.current_location(), wanted.m_latLon);

  std::vector<quilo::FullAddress> vCandidates;
  g_addressSearches.Run(
      [&] { quilo::ServiceGeoCoding::GetInstance()->GetAddressCandidates(wanted, vCandidates); });
  return Respond(request, vCandidates);
}

std::unique_ptr<proto::EntitySearchResponse> EmbeddedSearchImpl::SearchRGC(
    const proto::EntitySearchRequest& request, const ReverseQuery& query) {
  std::vector<quilo::RgcAddress> vAddresses;
  const quilo::ServiceRgc& service = *quilo::ServiceRgc::GetInstance();
  int nResult = 0;
  g_reverseSearches.Run([&] {
    nResult = service.Process(query.m_position, quilo::ServiceRgc::kNoHeading, 0.0, vAddresses);
  });
  // A result other than 0 discards the addresses, even if some were filled in.
  if (nResult != 0) return nullptr;
  return Respond(request, vAddresses);
}

std::unique_ptr<proto::EntitySuggestionsResponse> EmbeddedSearchImpl::Suggestion(
    const proto::EntitySuggestionsRequest& request) {
  BaseIntLatLon position;
  // Unlike an address search, this one cannot do without a usable location, because it looks for
  // the nearest cities.
  if (request.type() != proto::SUGGESTIONS_TYPE_CITY ||
      !ConvertLocation(request.current_location(), position)) {
    return nullptr;
  }
  std::vector<CityCenterAddress> vCities;
  g_addressSearches.Run([&] {
    quilo::ServiceGeoCoding::GetInstance()->GetNearestCities(
        "", request.keyword(), vCities, position.m_nLat, position.m_nLon, kConfiguredRadius);
  });
  if (vCities.empty()) return nullptr;

  auto pResponse = std::make_unique<proto::EntitySuggestionsResponse>();
  pResponse->mutable_status()->set_status(proto::STATUS_OK);
  // Can only shrink the list, as the end never exceeds its size. A limit of 0 gives a response
  // with status OK and no suggestions, not null.
  vCities.resize(PageEnd(request, 0, vCities.size()));
  for (const CityCenterAddress& city : vCities) {
    FillSuggestion(city, *pResponse->add_result()->mutable_suggestion());
  }
  return pResponse;
}
