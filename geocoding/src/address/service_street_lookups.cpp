// The service's lookups of streets and house numbers, which its engine answers.
#include "quilo/geocoding/service_geo_coding.h"
#include "utility/text/geocode_string_utils.h"

namespace quilo {
namespace {

// A plain pointer to the function, so this compiles only while StringToUpper has a single
// overload. The upper-case copies it makes are temporaries that live until the engine's method has
// returned.
constexpr auto Upper = GeocodeStringUtils::StringToUpper;

}  // namespace

// The two string pointers are unnamed because they are not used; the engine gets null pointers in
// their place. The engine counts streets but lists names, so two streets called MAIN ST give
// nCount 2 and one candidate.
int ServiceGeoCoding::GetStreetCandidates(const std::string& strCountry,
                                          const std::string& strState, const std::string& strCity,
                                          const std::string& strStreet, std::string*, int& nCount,
                                          std::vector<StreetCandidate>& vCandidates,
                                          std::string*) const {
  // The engine's method also fills a list of street ids, which this interface does not hand out.
  std::vector<FeatureId> vStreetIds;
  return m_pImpl->GetStreetCandidates(Upper(strCountry), Upper(strState), Upper(strCity),
                                      Upper(strStreet), nullptr, nCount, vCandidates, vStreetIds,
                                      nullptr);
}

int ServiceGeoCoding::GetCrossStreetCandidates(
    const std::string& strCountry, const std::string& strState, const std::string& strCity,
    const std::string& strStreet, const std::string& strCrossStreet, std::string*, int& nCount,
    std::vector<XStreetInfo>& vCrossStreets, std::string*) const {
  // An empty cross street is a valid request: the engine then lists each crossing name once. With
  // a text given, it keeps junctions of one name that lie 300 metres or more apart.
  return m_pImpl->GetCrossStreetCandidates(Upper(strCountry), Upper(strState), Upper(strCity),
                                           Upper(strStreet), Upper(strCrossStreet), FeatureId(),
                                           nullptr, nCount, vCrossStreets, nullptr);
}

// The address goes on as it stands, with no change to upper case. The engine turns down a null
// pointer and an address without house number, city or street.
int ServiceGeoCoding::ValidateStreetAddress(StreetAddress* pAddress) const {
  return m_pImpl->ValidateStreetAddress(pAddress);
}

int ServiceGeoCoding::GetStreetMiddleAddress(StreetAddress* pAddress) const {
  return m_pImpl->GetStreetMiddleAddress(pAddress);
}

int ServiceGeoCoding::GetDoorNumberRange(const std::string& strCountry, const std::string& strState,
                                         const std::string& strCity, const std::string& strStreet,
                                         DoorNumberRange& range) const {
  return m_pImpl->GetDoorNumberRange(Upper(strCountry), Upper(strState), Upper(strCity),
                                     Upper(strStreet), range);
}

int ServiceGeoCoding::GetDoorNumberCandidates(const std::string& strCountry,
                                              const std::string& strState,
                                              const std::string& strCity,
                                              const std::string& strText,
                                              std::vector<StreetAddress>& vCandidates) const {
  return m_pImpl->GetDoorNumberCandidates(Upper(strCountry), Upper(strState), Upper(strCity),
                                          Upper(strText), vCandidates);
}

}  // namespace quilo
