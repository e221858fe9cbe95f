// The areas, streets and roads of the map, as the searchers read them. One is made for each
// operation, on the reader that the operation was lent.
//
// What it hands out by pointer is the reader's, null when the feature has none, and good until the
// same attribute is read again. Reading a road's address counts as reading the name and the area of
// a street, and the names of an area.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "common/attr/attr_admin_area.h"
#include "common/attr/attr_polyline.h"
#include "common/attr/attr_street_address.h"
#include "engine/reader/vesk_reader.h"

class StreetQuery;

// The items of an array that an attribute value hands out.
template <class Item>
struct ItemList {
  const Item* begin() const { return m_pItems; }
  const Item* end() const { return m_pItems + m_nCount; }
  bool empty() const { return m_nCount == 0; }

  const Item* m_pItems = nullptr;
  int m_nCount = 0;
};

class StreetData {
 public:
  enum Attribute {
    kAdminInfo,  // of areas
    kBoundingBox,
    kAdId,  // of streets
    kStreetName,
    kRdIds,
    kPointAddress,
    kAddress,  // of roads
    kShapeLine,
    kAttributeCount
  };

  explicit StreetData(VeskReader& reader) : m_reader(reader) {}

  VeskReader& Reader() const { return m_reader; }

  // Whether the map has the attribute at all.
  bool Has(Attribute eAttribute) const { return Key(eAttribute) != kNoAttribute; }

  template <class Attr>
  const Attr* Read(FeatureId id, Attribute eAttribute) const {
    return m_reader.GetAttribute<const Attr>(id, Key(eAttribute));
  }

  // Binds `hits` to the streets in the query's box that the index of names finds for it.
  bool QueryStreets(const StreetQuery& query, ResultSet& hits) const;

  const AttrIndexedAdminArea* AdminInfo(FeatureId areaId) const {
    return Read<AttrIndexedAdminArea>(areaId, kAdminInfo);
  }

  const char* StreetName(FeatureId streetId) const;
  std::optional<FeatureId> AreaId(FeatureId streetId) const;
  // The names of a street's area, in the language of its country.
  const Admin* StreetAdmin(FeatureId streetId) const;
  std::optional<std::vector<FeatureId>> RoadIds(FeatureId streetId) const;

  const AttrMultiLanguageStreetAddress* Address(FeatureId roadId) const {
    return Read<AttrMultiLanguageStreetAddress>(roadId, kAddress);
  }
  // Null also for a shape of fewer than two points.
  const AttrPolyline* Shape(FeatureId roadId) const;

 private:
  int Key(Attribute eAttribute) const;

  VeskReader& m_reader;
  mutable std::array<std::optional<int>, kAttributeCount> m_keys;  // each looked up on first use
};

// The first area in the language of its country, else the very first. Null when there is none.
const Admin* GetDefaultLangAdmin(const RoadAdmin* pSide);
const Admin* GetDefaultLangAdmin(const AttrAdminArea* pAdminInfo);

enum NameKind { kOfficialName, kAlternateName, kRouteNumber };
constexpr NameKind kNameKinds[] = {kOfficialName, kAlternateName, kRouteNumber};

ItemList<StreetAddressEx> GetStreetAddressOfKind(const AttrRoadStreets& road, NameKind eKind);

// The first of a road's names, kind by kind, that `accepts`; empty when there is none.
template <class Predicate>
std::string_view FindRoadName(const AttrRoadStreets& road, Predicate accepts) {
  for (const NameKind eKind : kNameKinds) {
    for (const StreetAddressEx& street : GetStreetAddressOfKind(road, eKind)) {
      const std::string_view strName = street.GetStreetName();
      if (!strName.empty() && accepts(strName)) return strName;
    }
  }
  return {};
}

inline ItemList<HouseNumberInfo> HouseNumbersOf(const StreetAddressEx& street) {
  ItemList<HouseNumberInfo> list;
  list.m_nCount = street.GetHouseNumberList(&list.m_pItems);
  return list;
}

// The areas of a RoadAdmin or an AttrAdminArea in one language, or in all for null.
template <class Areas>
ItemList<AdminArea> AreasOf(const Areas& areas, const LangTag* pTag) {
  ItemList<AdminArea> list;
  list.m_nCount = areas.GetAdminArea(pTag, &list.m_pItems);
  return list;
}

// The areas in the language of the first one's country, or all when there are none in it.
template <class Areas>
ItemList<AdminArea> DefaultLangAreas(const Areas& areas);
