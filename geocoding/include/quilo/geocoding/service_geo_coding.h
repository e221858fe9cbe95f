// The geocoding service: addresses, places and suggestions. It takes texts in any case and passes
// them to its engine, GeoCodingImpl, which describes the lookups of the same names. Parameters
// without a name are not used.
//
// Initialize must have succeeded before any lookup. From then on any number of threads may call.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "quilo/geocoding/address_records.h"
#include "quilo/geocoding/geo_coding_impl.h"
#include "quilo/geocoding/service_object.h"
#include "quilo/service/service_ids.h"

namespace quilo {

class ServiceGeoCoding : public ServiceObject {
 public:
  static ServiceGeoCoding* GetInstance() { return &g_ServiceGeoCoding; }

  using ServiceObject::Initialize;
  // Starts the service manager first.
  virtual bool Initialize(const char* szConfigDir, const char* szDataDir);
  // On a service manager that is running. Replaces any engine, so no lookup may be under way.
  virtual bool Initialize();
  void Abort() override;

  // Places.
  int GetNearestCities(const std::string& strState, const std::string& strCityPrefix,
                       std::vector<CityCenterAddress>& vCities, int nLat, int nLon,
                       int nRadius) const;
  // GetCityCandidateByPosition. The country is in upper case, and the position is required.
  int GetAdminCandidates(const std::string& strPlace, const std::string& strCountry,
                         std::vector<AdminCenter>& vPlaces, const BaseIntLatLon* pPosition) const;
  int GetCityCandidates(const std::string& strCountry, const std::string& strState,
                        const std::string& strCity, std::string*, int& nCount,
                        std::vector<CityCenterAddress>& vCities, std::string*) const;
  int ValidCityCenterAddress(CityCenterAddress* pCity) const;
  int GetZipCandidate(const std::string& strZip, std::string*, int& nCount,
                      std::vector<CityCenterAddress>& vCities, std::string*) const;
  // The states that begin with the text.
  int GetStateCandidates(const std::string& strCountry, const std::string& strText,
                         std::vector<std::string>& vStates, std::string*) const;
  int GetCountryList(std::vector<std::string>& vCountries) const;
  int GetAirportList(const std::string& strCode, std::vector<tagAirportInfo>& vAirports) const;

 private:
  // Its lookups name their service id themselves.
  ServiceGeoCoding() : ServiceObject(kUnknownService) {}

  static ServiceGeoCoding g_ServiceGeoCoding;

  std::unique_ptr<GeoCodingImpl> m_pImpl;
};

}  // namespace quilo
