// The areas, streets and roads of the map, as the searchers read them. One is made for each
// operation, on the reader that the operation was lent.
//
// What it hands out by pointer is the reader's, null when the feature has none, and good until the
// same attribute is read again. Reading a road's address counts as reading the name and the area of
// a street, and the names of an area.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "common/attr/address/attr_admin_area.h"
#include "common/attr/address/attr_street_address.h"
#include "common/attr/shape/attr_polyline.h"
#include "engine/reader/vesk_reader.h"
#include "quilo/geocoding/road_names.h"

class StreetQuery;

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
