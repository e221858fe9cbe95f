// Finds countries, states and cities in the map. It works on a reader that is lent to its caller,
// and is made for one lookup.
//
// A search gives false when its query cannot run or the map lacks an attribute that it needs, and
// then leaves the caller's list alone. Finding nothing is no failure unless it says so.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/admin/admin.h"
#include "common/base/feature_id.h"
#include "common/geometry/bin_point.h"
#include "quilo/geocoding/address_records.h"
#include "utility/text/city_query.h"

class AttrAdminArea;
class VeskReader;

class AdSearcher {
 public:
  explicit AdSearcher(VeskReader* pReader) : m_pReader(pReader) {}

  // Up to `nMost` distinct cities whose centres lie within `nRadius` metres, the nearest first. The
  // filters are those of MatchAdminInfo. The list is emptied even on failure.
  bool GetNearestCities(const std::string& strState, const std::string& strCityPrefix,
                        const BinPoint& point, uint32_t nRadius,
                        std::vector<CityCenterAddress>& vCities, int nMost) const;

  // These replace the list by the matches, in order of country, state and city. The query needs a
  // country and a city. Only the form without centres repeats a city, once for each of its areas.
  bool SearchCity(const CityQuery& query, std::vector<CityCenterAddress>* pCities) const;
  bool SearchCity(const CityQuery& query, std::vector<Admin>& vCities) const;
  bool SearchCityByZip(const std::string& strZip, std::vector<CityCenterAddress>* pCities) const;

  // Puts the countries in front of the list, in order. Of the query only the limit counts.
  bool SearchCountry(const CityQuery& query, std::vector<std::string>& vCountries) const;
  // Replaces the list by the states of the query's country that begin with its state, in order.
  // A state may come several times.
  bool SearchState(const CityQuery& query, std::vector<std::string>& vStates) const;

  // Fills m_vIds with the areas that the query accepts; false when there are none.
  bool Search(const CityQuery& query);
  // An area's names in the language of its country.
  bool GetAdmin(const FeatureId& id, Admin& admin) const;
  // Appends those of m_vIds. Always true.
  bool GetAdmins(std::vector<Admin>& vAdmins) const;

  // The query's state and city are in upper case. The state may be empty, and the city a prefix.
  static bool IsAccepted(const CityQuery& query, const Admin& admin);

  std::vector<FeatureId> m_vIds;

 private:
  VeskReader* m_pReader;
};

// Finds the first area, of any language, that passes three filters, of which an empty one passes
// all: the country, the state in upper case, and the start of the city in any case.
bool MatchAdminInfo(const AttrAdminArea* pValue, const std::string& strCountry,
                    const std::string& strState, const std::string& strCityPrefix, Admin& admin);

// Finds the first area in the language of the value's country, or the very first when that
// language is not known.
bool GetDefaultAdmin(const AttrAdminArea* pValue, Admin& admin);
