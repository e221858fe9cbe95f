// Resolving a place line, which is read from its end: postal code, country, state, city.
#include <algorithm>
#include <utility>

#include "place_queries.h"
#include "quilo/geocoding/ad_searcher.h"
#include "quilo/geocoding/geo_coding_impl.h"
#include "quilo/geocoding/geo_coding_reader_guard.h"
#include "quilo/geocoding/positions.h"
#include "utility/text/geocode_string_utils.h"

namespace quilo {
namespace {

using Words = std::vector<std::string>;

Words SplitIntoWords(const std::string& strPlace) {
  std::string strLine = GeocodeStringUtils::StringToUpper(strPlace);
  GeocodeStringUtils::EraseDelim(strLine, /*bKeepHyphen=*/false);
  Words vWords;
  GeocodeStringUtils::Split(strLine, " ", vWords);
  return vWords;
}

std::string Join(const Words& vWords) {
  std::string strText;
  for (const std::string& strWord : vWords) strText.append(strWord).append(" ");
  if (!strText.empty()) strText.pop_back();
  return strText;
}

void AppendCities(const std::vector<CityCenterAddress>& vCities,
                  std::vector<AdminCenter>& vPlaces) {
  vPlaces.reserve(vPlaces.size() + vCities.size());
  for (const CityCenterAddress& city : vCities) {
    GeoCodingImpl::ConvertCityCenter2AdminCenter(city, vPlaces.emplace_back());
  }
}

bool IsSameName(const std::string& strA, const std::string& strB) {
  return EqualInUpperCase(strA, strB);
}

// Gives each city the first of the postal-code centres that lie in it. Cities without one are left
// out, unless no city has one.
void CombineZipCityResults(std::vector<AdminCenter> vCenters,
                           const std::vector<CityCenterAddress>& vCities,
                           std::vector<AdminCenter>& vPlaces) {
  vPlaces.clear();
  for (const CityCenterAddress& city : vCities) {
    const auto it = std::find_if(vCenters.begin(), vCenters.end(), [&](const AdminCenter& center) {
      return IsSameName(center.m_strCity, city.m_strCity) &&
             IsSameName(center.m_strState, city.m_strState);
    });
    if (it == vCenters.end()) continue;
    AdminCenter& place = vPlaces.emplace_back(std::move(*it));
    place.m_strCity = city.m_strCity;
    place.m_strState = city.m_strState;
    vCenters.erase(it);
  }
  if (vPlaces.empty()) AppendCities(vCities, vPlaces);
}

}  // namespace

int GeoCodingImpl::GetCityCandidateByPosition(const std::string& strPlace,
                                              const std::string& strCountry,
                                              std::vector<AdminCenter>& vPlaces,
                                              const BaseIntLatLon& position) const {
  if (strPlace.empty()) return GetCitiesAround(position, vPlaces);
  Words vWords = SplitIntoWords(strPlace);

  if (GeocodeStringUtils::IsStringAllNumber(vWords.back())) {
    if (GetZipCandidates(vWords.back(), vPlaces, &position) == kNoReader) return kNoReader;
    ValidateZipCenterName(vPlaces);
    vWords.pop_back();
    if (vWords.empty()) return vPlaces.empty() ? kNothingFound : kSuccess;
  }

  std::string strSearchedCountry = strCountry;
  if (IsValidCountry(vWords.back())) {
    if (strSearchedCountry.empty()) strSearchedCountry = vWords.back();
    vWords.pop_back();
  }
  if (strSearchedCountry.empty()) strSearchedCountry = GetCountryAt(position);
  if (strSearchedCountry.empty()) return kSuccess;
  return FindCities(strSearchedCountry, std::move(vWords), vPlaces);
}

int GeoCodingImpl::GetCitiesAround(const BaseIntLatLon& position,
                                   std::vector<AdminCenter>& vPlaces) const {
  const GeoCodingReaderGuard guard;
  if (!guard.m_pReader) return kNoReader;
  std::vector<CityCenterAddress> vCities;
  AdSearcher(guard.m_pReader)
      .GetNearestCities("", "", ToBinPoint(position), m_nDefaultAdminSearchRadius, vCities,
                        m_nMaxCandidateCount);
  AppendCities(vCities, vPlaces);
  return kSuccess;
}

// That of the nearest city, else the map's first. A map of one country need not be searched.
std::string GeoCodingImpl::GetCountryAt(const BaseIntLatLon& position) const {
  if (s_countryStateMap.size() > 1) {
    const GeoCodingReaderGuard guard;
    std::vector<CityCenterAddress> vNearest;
    if (guard.m_pReader) {
      AdSearcher(guard.m_pReader)
          .GetNearestCities("", "", ToBinPoint(position), m_nDefaultAdminSearchRadius, vNearest, 1);
    }
    if (!vNearest.empty()) return vNearest.front().m_strCountry;
  }
  return s_countryStateMap.empty() ? std::string() : s_countryStateMap.begin()->first;
}

// The words name a city and perhaps its state. The places come in as the centres of the line's
// postal code.
int GeoCodingImpl::FindCities(const std::string& strCountry, Words vWords,
                              std::vector<AdminCenter>& vPlaces) const {
  const std::string strAllWords = Join(vWords);
  std::string strState;
  if (vWords.size() >= 2) BackTrackStateString(strCountry, vWords, strState);

  std::vector<CityCenterAddress> vCities;
  int nResult = kSuccess;
  if (!strState.empty() && !vWords.empty()) {
    nResult = GetCityCandidates(strCountry, strState, Join(vWords), vCities, {});
  }
  // What looks like a state may be the end of a city's name.
  if (vCities.empty()) nResult = GetCityCandidates(strCountry, "", strAllWords, vCities, {});

  CombineZipCityResults(std::exchange(vPlaces, {}), vCities, vPlaces);
  return nResult;
}

void GeoCodingImpl::BackTrackStateString(const std::string& strCountry, Words& vWords,
                                         std::string& strState) const {
  // A state in upper case is as long as the map's spelling, and each word makes the tail longer,
  // so once the tail outgrows the country's longest state no longer one can match.
  const size_t nLongest = LongestStateName(strCountry);
  std::string strTail;
  std::vector<std::string> vStates;
  for (size_t nFirst = vWords.size(); nFirst-- > 0;) {
    if (nFirst + 1 < vWords.size()) strTail.insert(0, " ");
    strTail.insert(0, vWords[nFirst]);
    if (strTail.size() > nLongest) return;
    GetStateCandidates(strCountry, strTail, vStates, QueryType::kExact, nullptr);
    if (vStates.empty()) continue;
    strState = std::move(strTail);
    vWords.resize(nFirst);
    return;
  }
}

}  // namespace quilo
