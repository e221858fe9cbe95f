// The road searcher's lookups that work from the names and areas of roads, not of streets.
#include <algorithm>
#include <cctype>

#include "common/attr/address/attr_admin_area_info.h"
#include "common/attr/basic/attr_multi_name.h"
#include "common/attr/shape/attr_bounding_box.h"
#include "common/kiv/kiv_symbol.h"
#include "common/text/utf8_case.h"
#include "quilo/geocoding/ad_searcher.h"
#include "quilo/geocoding/name_case.h"
#include "quilo/geocoding/rd_searcher.h"
#include "quilo/geocoding/st_searcher.h"
#include "quilo/geocoding/street_match.h"
#include "street_lookup.h"
#include "utility/admin/admin_area_info_helper.h"
#include "utility/text/geocode_string_utils.h"

namespace {

// Appends a record for each of a road's names that `accepts`, with each of its areas.
template <class Record, class Predicate>
void AddNamesByAreas(const RdSearcher& searcher, FeatureId roadId, Predicate accepts,
                     std::vector<Record>& vRecords) {
  // Both lists are read once and then crossed: two accepted names in three areas append six
  // records, and a road without an area appends none. What vRecords already holds stays.
  std::vector<Admin> vAdmins;
  searcher.GetAdmin(roadId, vAdmins);
  std::set<std::string> names;
  searcher.GetStreetName(roadId, names);

  for (const std::string& strName : names) {
    if (!accepts(strName)) continue;
    for (const Admin& admin : vAdmins) {
      Record& record = vRecords.emplace_back();
      record.m_strName = strName;
      record.m_admin = admin;
    }
  }
}

}  // namespace

bool RdSearcher::Search(const RoadQuery& query) {
  m_vRoadIds.clear();
  // Kept for IsAccepted, which GetRoads applies later to the names of the roads found here.
  m_strSearchName = query.m_strStreet;
  AdSearcher areas(m_pReader);
  if (!areas.Search(CityQuery(QueryType::kExact, query.m_admin))) return false;

  const StreetData data(*m_pReader);
  StreetQuery byName = MakeStreetQuery(query.m_eType, query.m_strStreet);
  for (const FeatureId areaId : areas.m_vIds) {
    byName.m_adminId = areaId;
    // Box and key are set anew for each area, as byName is reused and would otherwise carry over
    // those of the area before. The box ends up covering the query's and, where there is one, the
    // area's.
    byName.SetBox(query.m_box);
    if (const auto* pBox = data.Read<AttrBoundingBox>(areaId, StreetData::kBoundingBox)) {
      byName.m_box.Union(*pBox->GetBoundingBox());
    }
    // A street index that is filed by state finds nothing without the key.
    const AttrIndexedAdminArea* pAdminInfo = data.AdminInfo(areaId);
    byName.m_nAdminKey = pAdminInfo ? pAdminInfo->GetAdminKey() : 0;

    StSearcher streets(m_pReader);
    if (!streets.Search(byName)) continue;
    // GetRdIds appends, so the roads of all the streets and areas gather here, and one reached
    // through two streets is listed twice.
    for (const FeatureId streetId : streets.m_vIds) streets.GetRdIds(streetId, m_vRoadIds);
  }
  return !m_vRoadIds.empty();
}

// A road found through its street may have other names too, so each is held against the text of
// the last Search, which it has to begin with.
bool RdSearcher::IsAccepted(const std::string& strName) const {
  return BeginsInUpperCase(strName, m_strSearchName);
}

bool RdSearcher::GetRoads(std::vector<Road>& vRoads) const {
  for (const FeatureId roadId : m_vRoadIds) GetRoads(roadId, vRoads);
  return true;
}

int RdSearcher::GetRoads(const FeatureId& roadId, std::vector<Road>& vRoads) const {
  const auto accepts = [this](const std::string& strName) { return IsAccepted(strName); };
  AddNamesByAreas(*this, roadId, accepts, vRoads);
  return 0;
}

bool RdSearcher::GetHighway(const std::string& strText, const Admin& admin, QueryType eType,
                            std::vector<Highway>& vHighways) const {
  const StreetMatch* pMatch = StreetMatchFactory::GetStretMatch(eType);
  if (!pMatch) return false;
  for (const FeatureId roadId : m_vRoadIds) GetHighway(strText, admin, pMatch, roadId, vHighways);
  return true;
}

int RdSearcher::GetHighway(const std::string& strText, const Admin&, const StreetMatch* pMatch,
                           const FeatureId& roadId, std::vector<Highway>& vHighways) const {
  // The matchers compare bytes, and the map may spell its names in any case.
  const std::string strUpperText = GeocodeStringUtils::StringToUpper(strText);
  std::string strUpperName;  // kept for its room
  const auto accepts = [&](const std::string& strName) {
    // The upper-case form serves the comparison alone. It is made in place on a copy, and the
    // record gets the name as the map spells it.
    ToUpperUTF8(strUpperName.assign(strName).data());
    return pMatch->Match(strUpperText, strUpperName);
  };
  if (pMatch) AddNamesByAreas(*this, roadId, accepts, vHighways);
  return 0;
}

void RdSearcher::GetAdmin(const FeatureId& roadId, std::vector<Admin>& vAdmins) const {
  const auto* pAreas =
      m_pReader->GetAttribute<AttrAdminAreaInfo>(roadId, KivSymbol::ATTRNAME_ADMIN);
  if (!pAreas) return;
  AdminAreaInfoHelper::ParseRawAdminInfo(pAreas->GetValueString(), vAdmins, true, "%IC", "%L2",
                                         "%L3", "%L4");
}

void RdSearcher::GetStreetName(const FeatureId& roadId, std::set<std::string>& names) const {
  const auto* pNames =
      m_pReader->GetAttribute<AttrMultiName>(roadId, KivSymbol::ATTRNAME_STREET_NAME);
  if (!pNames) return;
  // The three sections go into one set, so a name that stands in several of them comes out once.
  for (const auto getter : {&AttrMultiName::GetON, &AttrMultiName::GetAN, &AttrMultiName::GetRN}) {
    ItemList<SingleName> section;
    section.m_nCount = (pNames->*getter)(&section.m_pItems);
    for (const SingleName& name : section) names.insert(name.m_strName);
  }
}

void RdSearcher::GetAddress(const FeatureId& roadId, std::vector<Admin>& vAdmins,
                            std::set<std::string>& names) const {
  const AttrMultiLanguageStreetAddress* pRoad = StreetData(*m_pReader).Address(roadId);
  if (!pRoad) return;
  // Each side adds its own area, so a road with the same area on both sides has it twice in
  // vAdmins.
  if (const Admin* pLeft = GetDefaultLangAdmin(pRoad->GetAdminLeft())) vAdmins.push_back(*pLeft);
  if (const Admin* pRight = GetDefaultLangAdmin(pRoad->GetAdminRight())) vAdmins.push_back(*pRight);
  for (const NameKind eKind : kNameKinds) {
    for (const StreetAddressEx& street : GetStreetAddressOfKind(*pRoad, eKind)) {
      if (*street.GetStreetName() != '\0') names.insert(street.GetStreetName());
    }
  }
}

void RdSearcher::ParseStreetName(const std::string& strTagged, std::set<std::string>& names) const {
  std::string strUpper = strTagged;
  // GetPartPage compares bytes, hence the upper case, in which the names come out too. Without the
  // cast to unsigned char, a byte above 127 could reach toupper as a negative value, which is
  // undefined.
  for (char& c : strUpper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  for (const char* szTag : {"%ON", "%AN", "%&R"}) GetPartPage(strUpper, szTag, "%", ",", names);
}

// Takes the first entry after the first such tag, without what precedes its separator: for the tag
// %ON, the separator "," and the end mark "%", the text "%ONEN,MAIN ST|EN,HIGH ST%AN" gives MAIN
// ST. With neither the end mark nor a bar found, the rest of the text is the name.
void RdSearcher::GetPartPage(const std::string& strTagged, const std::string& strTag,
                             const std::string& strEndMark, const std::string& strSeparator,
                             std::set<std::string>& names) const {
  const size_t nTag = strTagged.find(strTag);
  if (nTag == std::string::npos) return;
  const size_t nSeparator = strTagged.find(strSeparator, nTag + strTag.size() + 1);
  if (nSeparator >= strTagged.size()) return;

  const std::string_view strRest = std::string_view(strTagged).substr(nSeparator + 1);
  names.emplace(strRest.substr(0, std::min(strRest.find(strEndMark), strRest.find('|'))));
}

// Any one character of strDelimiters ends a piece. With a comma, "a,,b" gives a, an empty piece
// and b; "a," gives just a, and an empty text gives nothing. The pieces are appended.
void RdSearcher::SplitString(const std::string& strText, const std::string& strDelimiters,
                             std::vector<std::string>& vPieces) const {
  for (size_t nStart = 0, nEnd = 0; nStart < strText.size(); nStart = nEnd + 1) {
    // The last piece may have no delimiter after it. Without the minimum nEnd would then be npos,
    // nEnd + 1 would wrap to 0 and the loop would start over.
    nEnd = std::min(strText.find_first_of(strDelimiters, nStart), strText.size());
    vPieces.push_back(strText.substr(nStart, nEnd - nStart));
  }
}
