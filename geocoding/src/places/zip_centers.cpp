// The geocoding engine's lookups of postal-code centres.
#include <strings.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "common/attr/address/attr_admin_area_info.h"
#include "common/attr/address/attr_zip_code.h"
#include "common/base/assertion.h"
#include "common/kiv/kiv_symbol.h"
#include "place_queries.h"
#include "quilo/geocoding/feature_types.h"
#include "quilo/geocoding/geo_coding_impl.h"
#include "quilo/geocoding/geo_coding_reader_guard.h"
#include "quilo/geocoding/positions.h"
#include "utility/text/city_query.h"
#include "utility/text/geocode_string_utils.h"

namespace quilo {
namespace {

// The limit is on the whole list, including centres that were in it before the call: a list that
// comes in with 40 gains at most 60.
constexpr size_t kMaxZipCenters = 100;

// Parsed places are in upper case, while a result names its city and state as the map spells them.
// The stored text holds "!city!state" in that order, and changing the case of a text moves none of
// its letters.
void NameAsStored(const Admin& place, std::string_view storedPlaces, AdminCenter& center) {
  const std::string& strCity = place.GetCity();
  const std::string& strState = place.GetState();
  // The parsed names are set first and stay when the stored text does not hold the pair.
  center.m_strCity = strCity;
  center.m_strState = strState;
  // The search runs on a copy in upper case, but the offset is used on the stored text, which
  // works only as long as both have the same length.
  const size_t nMark =
      GeocodeStringUtils::StringToUpper(storedPlaces).find('!' + strCity + '!' + strState);
  if (nMark == std::string::npos) return;
  // In "!Reno!Nevada" the mark is at 0. The city is the 4 letters from 1, and the state starts at
  // 0 + 2 + 4 = 6, past both marks.
  center.m_strCity = storedPlaces.substr(nMark + 1, strCity.size());
  center.m_strState = storedPlaces.substr(nMark + 2 + strCity.size(), strState.size());
}

// Appends the centres that a pattern finds and whose codes begin with a prefix, but none of a code
// that was found before.
int AppendZipCenters(const VeskReader& reader, const std::string& strPattern,
                     std::string_view prefix, std::vector<AdminCenter>& vCenters,
                     const std::set<std::string>& found = {}) {
  const FeatType type = ZipCenterType();
  const int nZipKey = reader.GetAttrId(type, KivSymbol::ATTRNAME_ZIP_CODE);
  const int nAdminKey = reader.GetAttrId(type, KivSymbol::ATTRNAME_ADMIN_INFO);
  // Only the code attribute is needed to go on. Places are checked for each centre below.
  if (nZipKey == kNoAttribute) return kNoZipCodeAttribute;
  ResultSet hits;
  if (!QueryByAttribute(reader, hits, type, KivSymbol::ATTRNAME_ZIP_CODE, strPattern.c_str())) {
    return kQueryFailed;
  }

  for (FeatureId id; NextHit(hits, id);) {
    BinPoint point;
    if (!hits.GetGeometry(point)) continue;
    const auto* pZip = reader.GetAttribute<AttrZipCode>(id, nZipKey);
    const char* const* pCodes = nullptr;
    if (!pZip || pZip->GetZipCodeList(&pCodes) == 0) continue;
    // Only the first code of a centre counts: with the prefix 94, a centre whose first code is
    // 95014 is dropped. An empty prefix lets every code pass, which the query for a list of codes
    // needs. The loop does not add to found, so two centres of one code may both come from the
    // same call.
    if (!GeocodeStringUtils::StartsWith(pCodes[0], prefix) || found.count(pCodes[0]) > 0) continue;
    AdminCenter center(pCodes[0]);

    const auto* pPlaces = reader.GetAttribute<AttrAdminAreaInfo>(id, nAdminKey);
    // A centre without a place is left out, since its country, state and city could not be filled.
    // Of several places the first names it.
    if (!pPlaces || pPlaces->GetAdminCount() == 0) continue;
    const Admin& place = pPlaces->GetAdmin(0);
    center.m_strCountry = place.GetCountry();
    NameAsStored(place, pPlaces->GetValueString(), center);
    SetPosition(center, ToLatLon(point));
    vCenters.push_back(std::move(center));
    if (vCenters.size() >= kMaxZipCenters) break;
  }
  return kSuccess;
}

// Makes the list pattern for one query: 94103 and 94105 become "94103,94105". No codes give an
// empty text.
std::string Joined(const std::vector<std::string>& vCodes) {
  std::string strCodes;
  for (const std::string& strCode : vCodes) {
    if (!strCodes.empty()) strCodes += ',';
    strCodes += strCode;
  }
  return strCodes;
}

// A centre and an area of one place may spell its names in other cases.
bool IsNamedAfter(const AdminCenter& center, const AdminArea& area) {
  const char* szName = center.m_strCity.c_str();
  // The country has to match letter for letter, while state and city may differ in case. A centre
  // named after a part of a city passes too, through the subcity.
  return center.m_strCountry == area.GetCountry() &&
         EqualInUpperCase(area.GetState(), center.m_strState) &&
         (strcasecmp(area.GetCity(), szName) == 0 || strcasecmp(area.GetSubCity(), szName) == 0);
}

// The query finds whole features, and one feature can carry several areas, so each area is
// compared again. A failed query counts as no match.
bool IsNamedAfterSomeArea(const VeskReader& reader, int nAdminKey, const AdminCenter& center) {
  const CityQuery query(QueryType::kExact,
                        Admin(center.m_strCountry, center.m_strState, center.m_strCity, ""));
  ResultSet hits;
  if (!QueryByAttribute(reader, hits, KivSymbol::RECORD_TYPE_AD, KivSymbol::ATTRNAME_ADMIN_INFO,
                        query.ToQuery().c_str())) {
    return false;
  }
  for (FeatureId id; NextHit(hits, id);) {
    for (const AdminArea& area : Areas(reader.GetAttribute<AttrAdminArea>(id, nAdminKey))) {
      if (IsNamedAfter(center, area)) return true;
    }
  }
  return false;
}

}  // namespace

// The flag is set before anything can fail. After a false return, or when no code was added,
// GetZipCandidates therefore answers kNoZipCenters at once and asks the map no more.
bool GeoCodingImpl::InitZipCenter(VeskReader* pReader) {
  VESK_ASSERT_TEXT(pReader != nullptr, "NULL != pRdr");
  m_bZipCenterLoaded = true;
  const FeatType type = ZipCenterType();
  const int nZipKey = pReader->GetAttrId(type, KivSymbol::ATTRNAME_ZIP_CODE);
  ResultSet hits;
  if (nZipKey == kNoAttribute || !QueryByAttribute(*pReader, hits, type, nullptr, nullptr)) {
    return false;
  }
  for (FeatureId id; NextHit(hits, id);) {
    const auto* pZip = pReader->GetAttribute<AttrZipCode>(id, nZipKey);
    const char* const* pCodes = nullptr;
    // Only a centre with exactly one code enters the trie; those with none or several are passed
    // over.
    if (!pZip || pZip->GetZipCodeList(&pCodes) != 1) continue;
    m_zipTrie.AddWord(pCodes[0], static_cast<uint32_t>(std::strlen(pCodes[0])), /*nWeight=*/1);
  }
  return true;
}

// With codes in memory, the prefix is first turned into full codes, which are queried as one list.
// The query by prefix follows if some of them are still missing, or if nothing is in memory.
// Centres are appended to what the list already holds.
int GeoCodingImpl::GetZipCandidates(const std::string& strZip, std::vector<AdminCenter>& vCenters,
                                    const BaseIntLatLon*) const {
  const bool bKnowsCodes = m_zipTrie.GetWordCount() > 0;
  if (m_bZipCenterLoaded && !bKnowsCodes) return kNoZipCenters;
  const GeoCodingReaderGuard guard;
  if (!guard.m_pReader) return kNoReader;

  std::set<std::string> found;
  if (bKnowsCodes) {
    const std::vector<std::string> vCodes = KnownZipCodes(strZip);
    // No known code begins with the text, so there is nothing to query. That is a success without
    // centres, not an error.
    if (vCodes.empty()) return kSuccess;
    const size_t nBefore = vCenters.size();
    const int nResult = AppendZipCenters(*guard.m_pReader, Joined(vCodes), "", vCenters);
    // Starts at nBefore, so that only centres of this call count as found, not those that the
    // caller passed in.
    for (size_t i = nBefore; i < vCenters.size(); ++i) found.insert(vCenters[i].m_strPostalCode);
    // If 94103 and 94105 are wanted and only 94103 came back, this is false, and the query below
    // adds 94105 while found keeps 94103 from coming twice.
    const bool bFoundAll =
        std::all_of(vCodes.begin(), vCodes.end(),
                    [&](const std::string& strCode) { return found.count(strCode) > 0; });
    if (nResult != kSuccess || bFoundAll || vCenters.size() >= kMaxZipCenters) return nResult;
    // An index of prefixes understands no list: it finds the first code, or none. It fails the
    // probe of the start-up when the map just has no such code.
  }
  // The text serves both as pattern and as prefix, so a hit whose first code does not begin with
  // it is dropped.
  return AppendZipCenters(*guard.m_pReader, strZip, strZip, vCenters, found);
}

std::vector<std::string> GeoCodingImpl::KnownZipCodes(const std::string& strZip) const {
  std::vector<uint32_t> vIds;
  m_zipTrie.GetMatchable(strZip.data(), static_cast<uint32_t>(strZip.size()), vIds);
  std::vector<std::string> vCodes(vIds.size());
  // The ids of the matches count from 1 and GetWord counts from 0, so id 1 is word 0.
  for (size_t i = 0; i < vIds.size(); ++i) m_zipTrie.GetWord(vCodes[i], vIds[i] - 1);
  return vCodes;
}

// Drops the centres whose city no area of the map bears. Without a reader the list stays as it is.
void GeoCodingImpl::ValidateZipCenterName(std::vector<AdminCenter>& vCenters) const {
  // A single centre stays, whatever its name.
  if (vCenters.size() <= 1) return;
  const GeoCodingReaderGuard guard;
  if (!guard.m_pReader) return;
  const VeskReader& reader = *guard.m_pReader;
  const int nAdminKey = reader.GetAttrId(KivSymbol::RECORD_TYPE_AD, KivSymbol::ATTRNAME_ADMIN_INFO);

  std::vector<AdminCenter> vKept;
  for (AdminCenter& center : vCenters) {
    if (IsNamedAfterSomeArea(reader, nAdminKey, center)) vKept.push_back(std::move(center));
  }
  // If no centre passed, the whole list is kept. It is still intact then, because a centre is
  // moved out only when it passes.
  if (!vKept.empty()) vCenters = std::move(vKept);
}

}  // namespace quilo
