// The start-up of the geocoding service, and its lookups of places.
#include "quilo/geocoding/service_geo_coding.h"

#include "quilo/geocoding/geo_coding_reader_guard.h"
#include "quilo/service/service_manager.h"
#include "utility/text/geocode_string_utils.h"

namespace quilo {
namespace {

constexpr auto Upper = GeocodeStringUtils::StringToUpper;

// Borrows a reader just for the loading, and fails if there is none to be had.
bool LoadCountriesAndStates() {
  const GeoCodingReaderGuard guard;
  return guard.m_pReader && GeoCodingImpl::InitCountryStateMap(guard.m_pReader);
}

}  // namespace

ServiceGeoCoding ServiceGeoCoding::g_ServiceGeoCoding;

// Each step runs only if the one before succeeded. The service manager has to be up first, because
// the other Initialize asks it for the configuration.
bool ServiceGeoCoding::Initialize(const char* szConfigDir, const char* szDataDir) {
  return szConfigDir && szDataDir &&
         ServiceManager::GetInstance()->Initialize(szConfigDir, szDataDir) == kStartUpOk &&
         Initialize();
}

bool ServiceGeoCoding::Initialize() {
  VeskConfigHandle config;
  ServiceManager::GetInstance()->GetConfigHandle(kServiceAC, config);
  // Comes before the implementation is made, so a failure here leaves m_pImpl as it was.
  if (!LoadCountriesAndStates()) return false;
  // The lookups below use m_pImpl without testing it, so they may be called only after Initialize
  // has succeeded.
  m_pImpl = std::make_unique<GeoCodingImpl>();
  return m_pImpl->Initialize(config);
}

void ServiceGeoCoding::Abort() {
  // May come before Initialize, and then does nothing.
  if (m_pImpl) m_pImpl->Abort();
}

int ServiceGeoCoding::GetNearestCities(const std::string& strState,
                                       const std::string& strCityPrefix,
                                       std::vector<CityCenterAddress>& vCities, int nLat, int nLon,
                                       int nRadius) const {
  // The state is put in upper case, but the city prefix is passed on as the caller wrote it.
  return m_pImpl->GetNearestCities(Upper(strState), strCityPrefix, vCities, nLat, nLon, nRadius);
}

int ServiceGeoCoding::GetAdminCandidates(const std::string& strPlace, const std::string& strCountry,
                                         std::vector<AdminCenter>& vPlaces,
                                         const BaseIntLatLon* pPosition) const {
  // The position is required although it comes as a pointer. Null fails before a reader is
  // borrowed.
  if (!pPosition) return kSearchFailed;
  // Not handed to the search, but held until the search has returned.
  const GeoCodingReaderGuard guard;
  return m_pImpl->GetCityCandidateByPosition(strPlace, strCountry, vPlaces, *pPosition);
}

int ServiceGeoCoding::GetCityCandidates(const std::string& strCountry, const std::string& strState,
                                        const std::string& strCity, std::string*, int& nCount,
                                        std::vector<CityCenterAddress>& vCities,
                                        std::string*) const {
  // The two unnamed string parameters are ignored, and null is passed in their place, so nothing
  // is ever written to them.
  return m_pImpl->GetCityCandidates(Upper(strCountry), Upper(strState), Upper(strCity), nullptr,
                                    nCount, vCities, nullptr);
}

int ServiceGeoCoding::ValidCityCenterAddress(CityCenterAddress* pCity) const {
  return m_pImpl->ValidCityCenterAddress(pCity);
}

int ServiceGeoCoding::GetZipCandidate(const std::string& strZip, std::string*, int& nCount,
                                      std::vector<CityCenterAddress>& vCities, std::string*) const {
  // The code is passed on unchanged, without the conversion to upper case that other lookups make.
  return m_pImpl->GetZipCandidate(strZip, nullptr, nCount, vCities, nullptr);
}

int ServiceGeoCoding::GetStateCandidates(const std::string& strCountry, const std::string& strText,
                                         std::vector<std::string>& vStates, std::string*) const {
  // The text is matched as a prefix and in upper case, so "cal" asks for states that begin with
  // "CAL". The last parameter is ignored.
  return m_pImpl->GetStateCandidates(Upper(strCountry), Upper(strText), vStates, QueryType::kPrefix,
                                     nullptr);
}

int ServiceGeoCoding::GetCountryList(std::vector<std::string>& vCountries) const {
  return m_pImpl->GetCountryList(vCountries);
}

int ServiceGeoCoding::GetAirportList(const std::string& strCode,
                                     std::vector<tagAirportInfo>& vAirports) const {
  // The code may be given in either case: "sfo" is looked up as "SFO".
  return m_pImpl->GetAirportList(Upper(strCode), vAirports);
}

}  // namespace quilo
