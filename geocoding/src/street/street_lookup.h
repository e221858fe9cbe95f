// The streets of a named place that the index of names finds for a text, area by area:
//
//   StreetLookup hits(data, place, streetQuery);
//   if (!hits.Open()) return false;
//   while (hits.Next()) { if (const char* szName = hits.NameIfInArea()) ... }
//   if (hits.HasFailed()) return false;
//
// It lives within one operation of a searcher.
#pragma once

#include <string_view>
#include <utility>

#include "engine/query/result_set.h"
#include "quilo/geocoding/address_records.h"
#include "quilo/geocoding/name_case.h"
#include "street_data.h"
#include "utility/text/city_query.h"
#include "utility/text/street_query.h"

// Each finds among an area's names those of the place; null when the area is another.
using AreaMatch = const Admin* (*)(const AttrAdminArea& adminInfo, const Admin& place);
// In any language. State and city may differ in case.
const Admin* MatchAdminArea(const AttrAdminArea& adminInfo, const Admin& place);
// In the language of the country. State and city may differ in case.
const Admin* MatchDefaultLangArea(const AttrAdminArea& adminInfo, const Admin& place);

class StreetLookup {
 public:
  StreetLookup(const StreetData& data, CityQuery place, StreetQuery street,
               AreaMatch match = MatchAdminArea)
      : m_data(data), m_place(std::move(place)), m_street(std::move(street)), m_match(match) {}
  // For exactly the street and the place of a record.
  StreetLookup(const StreetData& data, const StreetAddress& address, AreaMatch match);

  // False when the areas cannot be queried, or the map has no address data.
  bool Open();
  // False at the end, and when the streets of an area cannot be queried.
  bool Next();
  bool HasFailed() const { return m_bFailed; }

  // The current hit. The index may also find streets of other areas.
  FeatureId Id() const { return m_streetId; }
  const Admin& AreaAdmin() const { return m_areaAdmin; }
  bool IsFirstOfArea() const { return m_bFirstOfArea; }
  const ResultSet& Hits() const { return m_streets; }
  // Null for a street of another area, and for one without a name.
  const char* NameIfInArea() const;
  // Null also unless it is the name asked for, in whatever case.
  const char* NameIfWanted() const;

 private:
  bool NextArea();

  const StreetData& m_data;
  const CityQuery m_place;
  StreetQuery m_street;  // its area is the current one
  const AreaMatch m_match;

  ResultSet m_areas;
  ResultSet m_streets;
  Admin m_areaAdmin;
  FeatureId m_streetId;
  bool m_bFirstOfArea = false;
  bool m_bFailed = false;
};

StreetQuery MakeStreetQuery(QueryType eType, std::string strName, bool bSingleByte = false);

// Hits of one index key come together, and a search that has enough stops only between two keys.
class KeyGroups {
 public:
  explicit KeyGroups(int nKeyBefore = -1) : m_nKey(nKeyBefore) {}

  // To be asked once for every hit.
  bool StartsGroup(const ResultSet& hits) {
    const int nPrevious = m_nKey;
    hits.CurrentAttrKey(m_nKey);
    return m_nKey != nPrevious;
  }

 private:
  int m_nKey;
};
