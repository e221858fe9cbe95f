// The engine of the geocoding service. Texts reach it in upper case, and it answers with the codes
// of result_codes.h. Parameters without a name are not used.
//
// Its settings and tables are written at start-up and only read afterwards, and each lookup borrows
// a reader of its own, so any number of threads may call it. A caller must hold no reader.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/base/feature_id.h"
#include "quilo/geocoding/address_records.h"
#include "quilo/geocoding/result_codes.h"
#include "quilo/geocoding/street_candidates.h"
#include "quilo/geocoding/street_records.h"
#include "utility/text/base_query.h"
#include "utility/trie/prefix_trie.h"

class VeskConfigHandle;
class VeskReader;

namespace quilo {

class GeoCodingImpl {
 public:
  // The limit of the lookups that no setting bounds.
  static constexpr int32_t kLookupLimit = 50;

  // Start-up, in this order. Both fail when the map has no country.
  static bool InitCountryStateMap(VeskReader* pReader);
  bool Initialize(VeskConfigHandle& config);
  // A lookup always runs to its end.
  void Abort() {}

  // Countries and states. The lists are appended to, in order.
  int GetCountryList(std::vector<std::string>& vCountries) const;
  bool IsValidCountry(const std::string& strCountry) const;
  bool IsStateInCurRegion(const std::string& strState) const;
  int GetStateCandidates(const std::string& strCountry, const std::string& strText,
                         std::vector<std::string>& vStates, QueryType eType, std::string*) const;
  // Moves the shortest tail of the words that names a state into `strState`, if there is one.
  void BackTrackStateString(const std::string& strCountry, std::vector<std::string>& vWords,
                            std::string& strState) const;

  // The places that a line of city, state, country and postal code may mean, each part optional. An
  // empty line means the cities around the position, and an empty country the one that it lies in.
  int GetCityCandidateByPosition(const std::string& strPlace, const std::string& strCountry,
                                 std::vector<AdminCenter>& vPlaces,
                                 const BaseIntLatLon& position) const;

  // Appends the cities that begin with the text, unless some bear that very name: those replace
  // the list.
  int GetCityCandidates(const std::string& strCountry, const std::string& strState,
                        const std::string& strCity, std::vector<CityCenterAddress>& vCities,
                        const BaseIntLatLon&) const;
  // Replaces the list by all cities of the state that begin with the text.
  int GetCityCandidates(const std::string& strCountry, const std::string& strState,
                        const std::string& strCity, std::string*, int& nCount,
                        std::vector<CityCenterAddress>& vCities, std::string*) const;
  // Gives the record the position of the city that it names.
  int ValidCityCenterAddress(CityCenterAddress* pCity) const;
  // The radius is in metres; 0 is the configured one.
  int GetNearestCities(const std::string& strState, const std::string& strCityPrefix,
                       std::vector<CityCenterAddress>& vCities, int nLat, int nLon,
                       int nRadius) const;
  // Leaves the type of the target as it is.
  static void ConvertCityCenter2AdminCenter(const CityCenterAddress& city, AdminCenter& center);

  // Replaces the list by the cities that have a postal code.
  int GetZipCandidate(const std::string& strZip, std::string*, int& nCount,
                      std::vector<CityCenterAddress>& vCities, std::string*) const;
  // Learns the codes of all postal-code centres, for a map whose index finds none by a prefix.
  bool InitZipCenter(VeskReader* pReader);
  // Appends the postal-code centres whose codes begin with the text.
  int GetZipCandidates(const std::string& strZip, std::vector<AdminCenter>& vCenters,
                       const BaseIntLatLon*) const;
  // Keeps the centres that are named after a city or a district of the map, unless none is.
  void ValidateZipCenterName(std::vector<AdminCenter>& vCenters) const;

  // Replaces the list by the airports whose codes begin with the text.
  int GetAirportList(const std::string& strCode, std::vector<tagAirportInfo>& vAirports) const;

  // Appends each name of a city's streets that the text begins, and the id of the first street that
  // bears it. `nCount` gets the number of streets.
  int GetStreetCandidates(const std::string& strCountry, const std::string& strState,
                          const std::string& strCity, const std::string& strStreet, std::string*,
                          int& nCount, std::vector<StreetCandidate>& vCandidates,
                          std::vector<FeatureId>& vStreetIds, std::string*) const;
  // Appends the streets around a position that the text begins.
  int GetStreetCandidatesNearby(const std::string& strStreet, const BaseIntLatLon& position,
                                std::vector<Street>& vStreets) const;
  // Appends the junctions with a cross street, those close together as one, or without a cross
  // street one for each street that crosses. `nCount` gets the number of all of them. The place
  // serves to find the street when the id is invalid.
  int GetCrossStreetCandidates(const std::string& strCountry, const std::string& strState,
                               const std::string& strCity, const std::string& strStreet,
                               const std::string& strCrossStreet, const FeatureId& streetId,
                               std::string*, int& nCount, std::vector<XStreetInfo>& vCrossStreets,
                               std::string*) const;

  // As those of RdSearcher. A validation that runs gives the searcher's own code.
  int ValidateStreetAddress(const FeatureId& streetId, StreetAddress* pAddress,
                            bool bCheckAdmin) const;
  int ValidateStreetAddress(StreetAddress* pAddress) const;
  int GetStreetMiddleAddress(const FeatureId& streetId, StreetAddress* pAddress) const;
  int GetStreetMiddleAddress(StreetAddress* pAddress) const;

  // The lowest and highest house number of a street's first connected stretch. The range stays as
  // it is when there are no numbers.
  int GetDoorNumberRange(const std::string& strCountry, const std::string& strState,
                         const std::string& strCity, const std::string& strStreet,
                         DoorNumberRange& range) const;
  // Replaces the list by the houses that a street followed by a number may mean: stored points if
  // there are any, else places along the roads.
  int GetDoorNumberCandidates(const std::string& strCountry, const std::string& strState,
                              const std::string& strCity, const std::string& strText,
                              std::vector<StreetAddress>& vCandidates) const;

  // The settings. Distances are in metres.
  int32_t m_nDefaultAdminSearchRadius = 100000;
  int32_t m_nDefaultStreetSearchRadius = 30000;  // the side of the box searched around a position
  int32_t m_nMaxCandidateCount = 30;
  int32_t m_nEndurableCountForSearch = 5;  // the most places that are still searched for a street
  int32_t m_nMaxAdjacentAdminSearchListCount = kLookupLimit;  // no lookup consults it
  int32_t m_nDefaultAdjacentAdminSearchRadius = 100000;

 private:
  void ReadSettings(const VeskConfigHandle& config);
  int GetCitiesAround(const BaseIntLatLon& position, std::vector<AdminCenter>& vPlaces) const;
  std::string GetCountryAt(const BaseIntLatLon& position) const;
  // The codes of the postal-code centres that begin with a text.
  std::vector<std::string> KnownZipCodes(const std::string& strZip) const;
  int FindCities(const std::string& strCountry, std::vector<std::string> vWords,
                 std::vector<AdminCenter>& vPlaces) const;
  // In bytes; 0 for a country that the map does not have.
  size_t LongestStateName(const std::string& strCountry) const;

  // The states of each country, as the map spells them.
  static std::map<std::string, std::set<std::string>> s_countryStateMap;

  PrefixTrie m_zipTrie;
  bool m_bZipCenterLoaded = false;
};

}  // namespace quilo
