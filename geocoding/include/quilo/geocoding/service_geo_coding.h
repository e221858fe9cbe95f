// The geocoding service: addresses, places and suggestions. It takes texts in any case and passes
// them to its engine, GeoCodingImpl, which describes the lookups of the same names. Parameters
// without a name are not used.
//
// Initialize must have succeeded before any lookup. From then on any number of threads may call.
// A lookup of several steps borrows one reader for them all, which their guards share, so that
// the reader does not change threads between them.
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

  // Address search. Fills an empty list with the addresses that a request may mean, or with its
  // places when it names no street or too many places. Always kSuccess, and so are its steps.
  int GetAddressCandidates(const FullAddress& request, std::vector<FullAddress>& vResults) const;

  // Its steps, which take texts in upper case. An exact result replaces all that are approximate,
  // and `bFound` tells whether there was one, or a street whose junctions could be sought.
  int SearchInCities(const std::string& strStreetLine, const std::vector<AdminCenter>& vPlaces,
                     std::vector<FullAddress>& vResults, const BaseIntLatLon& position,
                     bool& bFound) const;
  int TrySearchInCities(const std::string& strStreet, const std::string& strHouseNumber,
                        const std::string& strCrossStreet, const std::vector<AdminCenter>& vPlaces,
                        std::vector<FullAddress>& vResults, const BaseIntLatLon&,
                        bool& bFound) const;
  // Replaces the list by the results around a position.
  int DoNearbySearch(const std::string& strStreetLine, std::vector<FullAddress>& vResults,
                     const BaseIntLatLon& position) const;
  // Puts the nearest first, drops repeats, and writes the two lines of each.
  void SortSuggestedList(std::vector<FullAddress>& vResults, const BaseIntLatLon& position) const;

  // Divides a whole address among the two lines and the country of a request. A state or a city is
  // recognised only when the request or the text names the country.
  int SplitOnebox(const std::string& strText, FullAddress& request) const;
  // Finds the longest tail of the words that begins the name of a city, and appends the words
  // before it to `strRest`, which is emptied when there are none.
  void BackTrackCityString(const std::vector<std::string>& vWords, const std::string& strCountry,
                           const std::string& strState, const BaseIntLatLon& position,
                           std::string& strCity, std::string& strRest) const;

  // Streets and house numbers.
  int GetStreetCandidates(const std::string& strCountry, const std::string& strState,
                          const std::string& strCity, const std::string& strStreet, std::string*,
                          int& nCount, std::vector<StreetCandidate>& vCandidates,
                          std::string*) const;
  int GetCrossStreetCandidates(const std::string& strCountry, const std::string& strState,
                               const std::string& strCity, const std::string& strStreet,
                               const std::string& strCrossStreet, std::string*, int& nCount,
                               std::vector<XStreetInfo>& vCrossStreets, std::string*) const;
  int ValidateStreetAddress(StreetAddress* pAddress) const;
  int GetStreetMiddleAddress(StreetAddress* pAddress) const;
  int GetDoorNumberRange(const std::string& strCountry, const std::string& strState,
                         const std::string& strCity, const std::string& strStreet,
                         DoorNumberRange& range) const;
  int GetDoorNumberCandidates(const std::string& strCountry, const std::string& strState,
                              const std::string& strCity, const std::string& strText,
                              std::vector<StreetAddress>& vCandidates) const;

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

  void SearchInOrNearCities(const std::string& strStreetLine,
                            const std::vector<AdminCenter>& vPlaces,
                            std::vector<FullAddress>& vResults,
                            const BaseIntLatLon& position) const;

  static ServiceGeoCoding g_ServiceGeoCoding;

  std::unique_ptr<GeoCodingImpl> m_pImpl;
};

}  // namespace quilo
