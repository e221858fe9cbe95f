/*
 * Finds streets through the index of names and gives them as ids or as records of name and area.
 * Search leaves its ids in m_vIds, from which GetStreets builds records, so the one has to run
 * before the other. SearchStreet goes from the hits straight to the caller's sorted list and does
 * not touch m_vIds.
 */
#include "quilo/geocoding/st_searcher.h"

#include <algorithm>

#include "common/attr/address/attr_admin_area_info.h"
#include "quilo/geocoding/ad_searcher.h"
#include "quilo/geocoding/result_limit.h"
#include "street_lookup.h"

namespace {

// Null unless the area has exactly one set of names, in either form of "Admin Info".
const Admin* SoleAdmin(const StreetData& data, FeatureId areaId) {
  if (const auto* pPlaces = data.Read<AttrAdminAreaInfo>(areaId, StreetData::kAdminInfo)) {
    return pPlaces->GetAdminCount() == 1 ? &pPlaces->GetAdmin(0) : nullptr;
  }
  const auto* pAreas = data.Read<AttrAdminArea>(areaId, StreetData::kAdminInfo);
  return pAreas && AreasOf(*pAreas, nullptr).m_nCount == 1 ? GetDefaultLangAdmin(pAreas) : nullptr;
}

}  // namespace

bool StSearcher::Search(const StreetQuery& query) {
  m_vIds.clear();
  const StreetData data(*m_pReader);
  ResultSet hits;
  if (!data.QueryStreets(query, hits)) return false;

  for (FeatureId streetId; hits.Next(false);) {
    hits.GetFeatureId(streetId);
    const std::optional<FeatureId> areaId = data.AreaId(streetId);
    // A street that has no area id is let through here, whereas SearchStreet drops it.
    if (!areaId || *areaId == query.m_adminId) m_vIds.push_back(streetId);
  }
  return !m_vIds.empty();
}

bool StSearcher::SearchStreet(const StreetQuery& query, std::vector<Street>& vStreets) const {
  const StreetData data(*m_pReader);
  ResultSet hits;
  if (!data.QueryStreets(query, hits) || !data.Has(StreetData::kAdId) ||
      !data.Has(StreetData::kStreetName)) {
    return false;
  }
  vStreets.clear();

  for (KeyGroups keys; hits.Next(false);) {
    // StartsGroup comes first so that it sees every hit. The list may outgrow the limit: if it
    // stands at 8 of 10 when a key with 5 records begins, all 13 are collected, then sorted and
    // cut to 10.
    if (keys.StartsGroup(hits) && quilo::IsFull(vStreets, query.m_nLimit)) break;
    FeatureId streetId;
    hits.GetFeatureId(streetId);
    const char* szName =
        data.AreaId(streetId) == query.m_adminId ? data.StreetName(streetId) : nullptr;
    const Admin* pAdmin = szName ? SoleAdmin(data, query.m_adminId) : nullptr;
    if (pAdmin) vStreets.push_back({szName, *pAdmin, FeatureId()});
  }
  std::stable_sort(vStreets.begin(), vStreets.end());
  quilo::KeepFirst(vStreets, query.m_nLimit);
  return true;
}

// Appends to vRoadIds. An empty list of roads counts as success, a missing one as failure.
bool StSearcher::GetRdIds(const FeatureId& streetId, std::vector<FeatureId>& vRoadIds) const {
  const std::optional<std::vector<FeatureId>> roadIds = StreetData(*m_pReader).RoadIds(streetId);
  if (roadIds) vRoadIds.insert(vRoadIds.end(), roadIds->begin(), roadIds->end());
  return roadIds.has_value();
}

bool StSearcher::GetStreet(const FeatureId& streetId, Street& street) const {
  const StreetData data(*m_pReader);
  // The name may be set although the call fails, since only the area decides the result.
  if (const char* szName = data.StreetName(streetId)) street.m_strName = szName;
  const std::optional<FeatureId> areaId = data.AreaId(streetId);
  return areaId && AdSearcher(m_pReader).GetAdmin(*areaId, street.m_admin);
}

bool StSearcher::GetStreets(std::vector<Street>& vStreets) const {
  for (const FeatureId streetId : m_vIds) {
    Street street;
    if (GetStreet(streetId, street)) vStreets.push_back(std::move(street));
  }
  return true;
}
