// The geocoding engine's lookups of cities: by name, by postal code and by position.
#include <utility>

#include "place_queries.h"
#include "quilo/geocoding/ad_searcher.h"
#include "quilo/geocoding/exact_filter.h"
#include "quilo/geocoding/geo_coding_impl.h"
#include "quilo/geocoding/geo_coding_reader_guard.h"
#include "quilo/geocoding/positions.h"
#include "utility/text/geocode_string_utils.h"

namespace quilo {
namespace {

// A missing reader gives kNoReader and a failed search kSearchFailed, and the callers rely on
// telling the two apart. The guard is opened here, so the callers need no reader of their own.
int FindCitiesByPrefix(Admin place, int32_t nLimit, std::vector<CityCenterAddress>& vCities) {
  const GeoCodingReaderGuard guard;
  if (!guard.m_pReader) return kNoReader;
  CityQuery query(QueryType::kPrefix, std::move(place));
  query.m_nLimit = nLimit;
  return AdSearcher(guard.m_pReader).SearchCity(query, &vCities) ? kSuccess : kSearchFailed;
}

}  // namespace

// Only a missing reader or an empty country is reported. A search that fails ends in kSuccess like
// one that finds nothing, so a caller has to look at vCities, as FindCities does before it tries
// again without a state.
int GeoCodingImpl::GetCityCandidates(const std::string& strCountry, const std::string& strState,
                                     const std::string& strCity,
                                     std::vector<CityCenterAddress>& vCities,
                                     const BaseIntLatLon&) const {
  if (strCountry.empty()) return kSearchFailed;
  std::vector<CityCenterAddress> vFound;
  if (FindCitiesByPrefix(Admin(strCountry, strState, strCity, ""), m_nMaxCandidateCount, vFound) ==
      kNoReader) {
    return kNoReader;
  }

  ExactFilter filter;
  // The filter is handed vCities as it stands before the city at hand is added, so cities are
  // judged in the order of the search. The name is compared before the city is moved from. A
  // search for SPRING that brings SPRINGFIELD gives a false bExact.
  for (CityCenterAddress& city : vFound) {
    const bool bExact = EqualInUpperCase(city.m_strCity, strCity);
    if (filter.Admits(bExact, vCities)) vCities.push_back(std::move(city));
  }
  return kSuccess;
}

// Unlike the overload above, this one insists on a state, passes on a failed search and applies no
// exact filter: names that merely begin with strCity stay in. nCount is written on success only.
int GeoCodingImpl::GetCityCandidates(const std::string& strCountry, const std::string& strState,
                                     const std::string& strCity, std::string*, int& nCount,
                                     std::vector<CityCenterAddress>& vCities, std::string*) const {
  if (strCountry.empty() || strState.empty()) return kSearchFailed;
  const int nResult =
      FindCitiesByPrefix(Admin(strCountry, strState, strCity, ""), kLookupLimit, vCities);
  if (nResult == kSuccess) nCount = static_cast<int>(vCities.size());
  return nResult;
}

// Only the position of the record is replaced, and only on success. Its names keep their own
// spelling.
int GeoCodingImpl::ValidCityCenterAddress(CityCenterAddress* pCity) const {
  if (!pCity || pCity->m_strCity.empty()) return kSearchFailed;
  // The record may spell its state and city as the map does, or in upper case.
  const std::string strCity = GeocodeStringUtils::StringToUpper(pCity->m_strCity);
  Admin place(pCity->m_strCountry, GeocodeStringUtils::StringToUpper(pCity->m_strState), strCity,
              "");
  std::vector<CityCenterAddress> vFound;
  const int nResult = FindCitiesByPrefix(std::move(place), kLookupLimit, vFound);
  if (nResult != kSuccess) return nResult;

  // The search goes by prefix, so longer names can come first: for a record of York, a found
  // Yorktown is passed over. The first city of equal name gives the position.
  for (const CityCenterAddress& found : vFound) {
    if (!EqualInUpperCase(found.m_strCity, strCity)) continue;
    SetPosition(*pCity, PositionOf(found));
    return kSuccess;
  }
  return kSearchFailed;
}

// The search writes straight into vCities, and nCount is set from its size only once the search
// has succeeded.
int GeoCodingImpl::GetZipCandidate(const std::string& strZip, std::string*, int& nCount,
                                   std::vector<CityCenterAddress>& vCities, std::string*) const {
  if (strZip.empty()) return kSearchFailed;
  const GeoCodingReaderGuard guard;
  if (!guard.m_pReader) return kNoReader;
  if (!AdSearcher(guard.m_pReader).SearchCityByZip(strZip, &vCities)) return kSearchFailed;
  nCount = static_cast<int>(vCities.size());
  return kSuccess;
}

// A radius of 0 stands for the default that ReadSettings reads, while any other value is passed on
// as it is: 500 stays 500.
int GeoCodingImpl::GetNearestCities(const std::string& strState, const std::string& strCityPrefix,
                                    std::vector<CityCenterAddress>& vCities, int nLat, int nLon,
                                    int nRadius) const {
  const GeoCodingReaderGuard guard;
  if (!guard.m_pReader) return kNoReader;
  const bool bSearched =
      AdSearcher(guard.m_pReader)
          .GetNearestCities(strState, strCityPrefix, ToBinPoint({nLat, nLon}),
                            nRadius != 0 ? nRadius : m_nDefaultAdjacentAdminSearchRadius, vCities,
                            kLookupLimit);
  return bSearched ? kSuccess : kSearchFailed;
}

// Fills the position and the four names and leaves every other field of the centre alone, so
// AppendCities hands in a fresh one for each city.
void GeoCodingImpl::ConvertCityCenter2AdminCenter(const CityCenterAddress& city,
                                                  AdminCenter& center) {
  SetPosition(center, PositionOf(city));
  center.m_strCity = city.m_strCity;
  center.m_strState = city.m_strState;
  center.m_strPostalCode = city.m_strPostalCode;
  center.m_strCountry = city.m_strCountry;
}

}  // namespace quilo
