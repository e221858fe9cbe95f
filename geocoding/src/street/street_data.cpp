/*
 * Turns the reader's attributes into typed answers about areas, streets and roads. Reads by
 * attribute go through Key, which looks up an attribute's id by type and name once per StreetData
 * and remembers it. A street leads by ids to its area and its roads, and StreetAdmin follows the
 * first of these on to the area's names. The free functions at the end pick, among names in
 * several languages, those in the language of the country.
 */
#include "street_data.h"

#include <iterator>
#include <string>

#include "common/attr/basic/attr_feature_id.h"
#include "common/attr/basic/attr_multi_feature_ids.h"
#include "common/attr/basic/attr_single_name.h"
#include "common/kiv/kiv_symbol.h"
#include "quilo/geocoding/feature_types.h"
#include "quilo/service/service_manager_proxy.h"
#include "utility/route/vesk_helper_ex.h"
#include "utility/text/street_query.h"

namespace {

// The type is a function, called only when Key first needs it, so the table itself can be a
// constant.
struct AttributeName {
  FeatType (*type)();
  const char* szName;
};

// In the order of StreetData::Attribute.
constexpr AttributeName kAttributeNames[] = {{quilo::AdminType, KivSymbol::ATTRNAME_ADMIN_INFO},
                                             {quilo::AdminType, KivSymbol::BOUNDING_BOX},
                                             {quilo::StreetType, KivSymbol::ATTRNAME_AD_ID},
                                             {quilo::StreetType, KivSymbol::ATTRNAME_STREET_NAME},
                                             {quilo::StreetType, KivSymbol::ATTRNAME_RD_IDS},
                                             {quilo::StreetType, KivSymbol::ATTRNAME_POINT_ADDRESS},
                                             {quilo::RoadType, KivSymbol::ATTRNAME_STREET_ADDRESS},
                                             {quilo::RoadType, KivSymbol::SHAPE_LINE}};
// Catches a missing or surplus row, but not two rows that have changed places, which would make
// Key look up another attribute.
static_assert(std::size(kAttributeNames) == StreetData::kAttributeCount);

template <class Areas>
const Admin* FirstDefaultLangAdmin(const Areas* pAreas) {
  if (!pAreas) return nullptr;
  const ItemList<AdminArea> areas = DefaultLangAreas(*pAreas);
  return areas.empty() ? nullptr : &areas.begin()->GetAdmin();
}

}  // namespace

int StreetData::Key(Attribute eAttribute) const {
  std::optional<int>& key = m_keys[eAttribute];
  const AttributeName& name = kAttributeNames[eAttribute];
  // An attribute that the map lacks is remembered as well, as kNoAttribute, on which Has relies.
  if (!key) key = m_reader.GetAttrId(name.type(), name.szName);
  return *key;
}

bool StreetData::QueryStreets(const StreetQuery& query, ResultSet& hits) const {
  std::string strTags;
  VeskHelperEx::GetTagsByRect(query.m_box, strTags, &m_reader);
  return m_reader.Query(hits, quilo::StreetType(), query.m_box, KivSymbol::ATTRNAME_STREET_NAME,
                        query.ToQuery().c_str(), strTags.c_str()) == VESK_OK;
}

const char* StreetData::StreetName(FeatureId streetId) const {
  const auto* pName = Read<AttrSingleName>(streetId, kStreetName);
  return pName ? pName->GetName() : nullptr;
}

std::optional<FeatureId> StreetData::AreaId(FeatureId streetId) const {
  const auto* pId = Read<AttrFeatureId>(streetId, kAdId);
  if (!pId) return std::nullopt;
  return pId->GetFeatureId();
}

const Admin* StreetData::StreetAdmin(FeatureId streetId) const {
  const std::optional<FeatureId> areaId = AreaId(streetId);
  return areaId ? GetDefaultLangAdmin(AdminInfo(*areaId)) : nullptr;
}

// The ids are copied, so they outlast the next read of the attribute. No value means a street
// without the attribute, an empty list one whose attribute holds no roads.
std::optional<std::vector<FeatureId>> StreetData::RoadIds(FeatureId streetId) const {
  const auto* pIds = Read<AttrMultiFeatureIds>(streetId, kRdIds);
  if (!pIds) return std::nullopt;
  std::vector<FeatureId> vIds(pIds->GetFeatureIdCount());
  for (uint32_t i = 0; i < vIds.size(); ++i) vIds[i] = *pIds->GetFeatureId(i);
  return vIds;
}

const AttrPolyline* StreetData::Shape(FeatureId roadId) const {
  const auto* pShape = Read<AttrPolyline>(roadId, kShapeLine);
  return pShape && pShape->GetNumberOfPoints() >= 2 ? pShape : nullptr;
}

template <class Areas>
ItemList<AdminArea> DefaultLangAreas(const Areas& areas) {
  const ItemList<AdminArea> all = AreasOf(areas, nullptr);
  // There is nothing to choose from one area or none, and all.begin() below needs at least one.
  if (all.m_nCount <= 1) return all;

  LangTag tag;
  if (!quilo::ServiceManagerProxy::GetDefaultLangTagByCountry(all.begin()->GetCountry(), tag)) {
    return all;
  }
  const ItemList<AdminArea> native = AreasOf(areas, &tag);
  // The full list is fetched afresh, so the result does not rest on a pointer taken before the
  // call with a language.
  return native.empty() ? AreasOf(areas, nullptr) : native;
}
// The template's body is in this file alone, so MatchDefaultLangArea in another file needs this
// instance to link.
template ItemList<AdminArea> DefaultLangAreas(const AttrAdminArea&);

const Admin* GetDefaultLangAdmin(const RoadAdmin* pSide) { return FirstDefaultLangAdmin(pSide); }

const Admin* GetDefaultLangAdmin(const AttrAdminArea* pAdminInfo) {
  return FirstDefaultLangAdmin(pAdminInfo);
}
