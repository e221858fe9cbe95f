/*
 * Runs one query for areas and, for each area that matches the place, one for its streets, and
 * presents the hits as a single list. Open binds the areas and has to come before Next, which uses
 * up the streets of one area before NextArea moves to another. A failed street query ends the walk
 * just as the last hit does; HasFailed tells them apart.
 */
#include "street_lookup.h"

#include "common/attr/shape/attr_bounding_box.h"
#include "common/kiv/kiv_symbol.h"
#include "quilo/geocoding/feature_types.h"

// The first match wins. A sub-city in the place is not compared, so it cannot rule an area out
// here.
const Admin* MatchAdminArea(const AttrAdminArea& adminInfo, const Admin& place) {
  for (const AdminArea& area : AreasOf(adminInfo, nullptr)) {
    const Admin& admin = area.GetAdmin();
    if (admin.GetCountry() == place.GetCountry() &&
        EqualInUpperCase(admin.GetState(), place.GetState()) &&
        EqualInUpperCase(admin.GetCity(), place.GetCity())) {
      return &admin;
    }
  }
  return nullptr;
}

const Admin* MatchDefaultLangArea(const AttrAdminArea& adminInfo, const Admin& place) {
  for (const AdminArea& area : DefaultLangAreas(adminInfo)) {
    const Admin& admin = area.GetAdmin();
    if (admin.GetCountry() == place.GetCountry() &&
        EqualInUpperCase(admin.GetState(), place.GetState()) &&
        EqualInUpperCase(admin.GetCity(), place.GetCity())) {
      return &admin;
    }
  }
  return nullptr;
}

StreetQuery MakeStreetQuery(QueryType eType, std::string strName, bool bSingleByte) {
  StreetQuery query(eType);
  query.m_strName = std::move(strName);
  query.m_nSingleByte = bSingleByte ? 1 : 0;
  return query;
}

StreetLookup::StreetLookup(const StreetData& data, const StreetAddress& address, AreaMatch match)
    : StreetLookup(data,
                   CityQuery(QueryType::kExact, Admin(address.m_strCountry, address.m_strState,
                                                      address.m_strCity, address.m_strSubCity)),
                   MakeStreetQuery(QueryType::kExact, address.m_strStreet), match) {}

bool StreetLookup::Open() {
  if (m_data.Reader().Query(m_areas, quilo::AdminType(), true, KivSymbol::ATTRNAME_ADMIN_INFO,
                            m_place.ToQuery().c_str(), "") != VESK_OK) {
    return false;
  }
  return m_data.Has(StreetData::kAdminInfo) || m_data.Has(StreetData::kBoundingBox) ||
         m_data.Has(StreetData::kAdId) || m_data.Has(StreetData::kStreetName) ||
         m_data.Has(StreetData::kRdIds);
}

bool StreetLookup::Next() {
  m_bFirstOfArea = false;
  // The loop passes over areas without hits. If the first area has none and the second has two,
  // two calls return true, with m_bFirstOfArea true and then false.
  while (!m_streets.Next(false)) {
    if (!NextArea()) return false;
    m_bFirstOfArea = true;
  }
  m_streets.GetFeatureId(m_streetId);
  return true;
}

bool StreetLookup::NextArea() {
  while (m_areas.Next(true)) {
    FeatureId areaId;
    m_areas.GetFeatureId(areaId);
    const AttrIndexedAdminArea* pAdminInfo = m_data.AdminInfo(areaId);
    const Admin* pAdmin = pAdminInfo ? m_match(*pAdminInfo, m_place.m_admin) : nullptr;
    if (!pAdmin) continue;
    // Copied, because pAdmin points into an attribute that a later read, even of a road's address,
    // may replace.
    m_areaAdmin = *pAdmin;
    m_street.m_adminId = areaId;
    m_street.m_nAdminKey = pAdminInfo->GetAdminKey();

    const auto* pBox = m_data.Read<AttrBoundingBox>(areaId, StreetData::kBoundingBox);
    // An area without a box is passed over and does not count as a failure, as there is nothing to
    // bound its street query with.
    if (!pBox) continue;
    m_street.SetBox(*pBox->GetBoundingBox());
    m_bFailed = !m_data.QueryStreets(m_street, m_streets);
    return !m_bFailed;
  }
  return false;
}

const char* StreetLookup::NameIfInArea() const {
  // AreaId may be empty, which equals no id, so a street without an area gives null as well.
  return m_data.AreaId(m_streetId) == m_street.m_adminId ? m_data.StreetName(m_streetId) : nullptr;
}

const char* StreetLookup::NameIfWanted() const {
  const char* szName = NameIfInArea();
  return szName && EqualInUpperCase(szName, m_street.m_strName) ? szName : nullptr;
}
