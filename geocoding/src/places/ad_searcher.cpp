/*
 * Answers searches for cities, states, countries and postal codes from the administrative areas
 * and city centres of a reader. Most searches go through AreaHits, which runs one attribute query
 * and steps through its hits, while AreaFilter picks the area of a hit that fits the request. The
 * nearest cities come from the reader's grid of centres, or from a query by distance when the grid
 * cannot serve. Search keeps the ids it finds in the searcher, and GetAdmins reads them later, so
 * Search has to run first. The other searches leave no state there.
 */
#include "quilo/geocoding/ad_searcher.h"

#include <algorithm>
#include <optional>
#include <set>
#include <utility>

#include "city_centers.h"
#include "common/kiv/kiv_symbol.h"
#include "engine/reader/vesk_reader_impl.h"
#include "engine/search/search_result.h"
#include "place_queries.h"
#include "quilo/geocoding/feature_types.h"
#include "quilo/geocoding/item_list.h"
#include "quilo/geocoding/positions.h"
#include "quilo/geocoding/result_limit.h"
#include "quilo/service/service_manager_proxy.h"
#include "utility/text/geocode_string_utils.h"

using quilo::Areas;
using quilo::IsFull;
using quilo::KeepFirst;
using quilo::NextHit;

namespace {

constexpr uint32_t kCentersPerStep = 10;

// The state and the city are in upper case.
bool IsInPlace(const Admin& area, std::string_view state, std::string_view cityPrefix) {
  return BeginsInUpperCase(area.GetCity(), cityPrefix) &&
         (state.empty() || EqualInUpperCase(area.GetState(), state));
}

// The filters of MatchAdminInfo, prepared for many values. It borrows the country and the state.
class AreaFilter {
 public:
  // The state is compared with upper-case text as it stands, so the caller passes it in upper
  // case. The city prefix may come in any case, since its upper-case copy is made and kept here.
  AreaFilter(std::string_view country, std::string_view state, std::string_view cityPrefix)
      : m_country(country),
        m_state(state),
        m_strCityPrefix(GeocodeStringUtils::StringToUpper(cityPrefix)) {}
  // The place must outlive the filter, because only the city is copied.
  explicit AreaFilter(const Admin& place)
      : AreaFilter(place.GetCountry(), place.GetState(), place.GetCity()) {}

  // In upper case.
  std::string_view CityPrefix() const { return m_strCityPrefix; }

  // The result points into the attribute's own data, not into the filter, so it stays usable after
  // the filter is gone. The country is compared exactly, with no change of case.
  const Admin* FirstMatch(const AttrAdminArea* pValue) const {
    for (const AdminArea& area : Areas(pValue)) {
      const Admin& admin = area.GetAdmin();
      if (IsInPlace(admin, m_state, m_strCityPrefix) &&
          (m_country.empty() || m_country == admin.GetCountry())) {
        return &admin;
      }
    }
    return nullptr;
  }

 private:
  std::string_view m_country;
  std::string_view m_state;
  std::string m_strCityPrefix;
};

// Those in the language of the first area's country, or all when that language is not known.
Areas NativeAreas(const AttrAdminArea* pValue) {
  const Areas all(pValue);
  LangTag language;
  const bool bKnown = !all.IsEmpty() && quilo::ServiceManagerProxy::GetDefaultLangTagByCountry(
                                            all.First().GetCountry(), language);
  // The choice by language can come out empty although the value has areas. SearchState then falls
  // back to all of them.
  return bKnown ? Areas(pValue, &language) : all;
}

// Fills in names only; the position and, where it applies, the postal code are added by the
// caller.
CityCenterAddress CityNamed(const Admin& admin) {
  CityCenterAddress city;
  city.m_nType = CityCenterAddress::kCityCenter;
  city.m_strCountry = admin.GetCountry();
  city.m_strState = admin.GetState();
  city.m_strCity = admin.GetCity();
  return city;
}

// Without a point the city is left unchanged and the result is false, so the callers drop the hit.
bool ReadPosition(const VeskReader& reader, FeatureId id, int nKey, CityCenterAddress& city) {
  const auto* pPoint = reader.GetAttribute<AttrPoint>(id, nKey);
  if (pPoint) quilo::SetPosition(city, quilo::ToLatLon(*pPoint));
  return pPoint != nullptr;
}

// The hits of one attribute query on the administrative areas.
class AreaHits {
 public:
  explicit AreaHits(const VeskReader& reader)
      : m_reader(reader), m_nAdminInfoKey(KeyOf(KivSymbol::ATTRNAME_ADMIN_INFO)) {}

  int KeyOf(const char* szAttrName) const { return m_reader.GetAttrId(m_type, szAttrName); }

  // Fails for any attribute when the areas carry no admin info, because every search reads that
  // from the hits it gets.
  bool Find(const char* szAttrName, const std::string& strPattern) {
    return m_nAdminInfoKey != kNoAttribute &&
           quilo::QueryByAttribute(m_reader, m_hits, m_type, szAttrName, strPattern.c_str());
  }
  bool Find(const CityQuery& query) {
    return Find(KivSymbol::ATTRNAME_ADMIN_INFO, query.ToQuery());
  }

  // Has to succeed before Id, AdminInfo or the key methods say anything about a hit.
  bool Next() { return NextHit(m_hits, m_id); }
  FeatureId Id() const { return m_id; }
  const AttrAdminArea* AdminInfo() const {
    return m_reader.GetAttribute<AttrAdminArea>(m_id, m_nAdminInfoKey);
  }

  // Whether the hit was found under the same index key as the one that was marked last.
  bool HasMarkedKey() const { return m_markedKey == CurrentKey(); }
  void MarkKey() { m_markedKey = CurrentKey(); }

 private:
  // Every feature set numbers its keys in its own way.
  using Key = std::pair<uint16_t, int>;

  Key CurrentKey() const {
    int nKey = 0;
    m_hits.CurrentAttrKey(nKey);
    // The set id is part of the key, since key 7 of one set and key 7 of another are unrelated.
    return {m_id.SetId(), nKey};
  }

  const VeskReader& m_reader;
  // Must stay above m_nAdminInfoKey: members are initialized in the order of declaration, and
  // KeyOf reads both the reader and the type.
  const FeatType m_type = quilo::AdminType();
  const int m_nAdminInfoKey;
  ResultSet m_hits;
  FeatureId m_id;
  std::optional<Key> m_markedKey;
};

// The state may be missing; the search then covers the whole country.
bool NamesCity(const CityQuery& query) {
  return !query.m_admin.GetCountry().empty() && !query.m_admin.GetCity().empty();
}

// The city of a centre, if the area that it refers to passes the filter.
std::optional<CityCenterAddress> ReadCity(const CityCenterReader& centers, FeatureId centerId,
                                          const AreaFilter& filter) {
  const Admin* pArea = filter.FirstMatch(centers.AreaOf(centerId));
  if (!pArea) return std::nullopt;
  CityCenterAddress city = CityNamed(*pArea);
  const AttrPoint* pPoint = centers.PointOf(centerId);
  if (!pPoint) return std::nullopt;
  quilo::SetPosition(city, quilo::ToLatLon(*pPoint));
  return city;
}

// The nearest distinct cities among those offered, in order. Of equally near ones the first offered
// comes first.
class NearestCities {
 public:
  NearestCities(std::vector<CityCenterAddress>& vCities, size_t nMost)
      : m_vCities(vCities), m_nMost(nMost) {}

  // True while there is room, and after that only for something strictly nearer than the last.
  // With room for three and distances 10, 20 and 30, a city at 25 is wanted and one at 30 is not.
  // The test of m_nMost keeps back() away from an empty list.
  bool Wants(double dDistance) const {
    return m_vCities.size() < m_nMost || (m_nMost > 0 && dDistance < m_vDistances.back());
  }

  void Offer(CityCenterAddress city, double dDistance) {
    const size_t nTwin = IndexOf(city);
    if (nTwin < m_vCities.size()) {
      // The city is listed already and no farther away, so the earlier entry stays, also at equal
      // distance.
      if (m_vDistances[nTwin] <= dDistance) return;
      Remove(nTwin);
    }
    // Looks for the place behind all equal distances, which keeps equally near cities in the order
    // of their offers.
    const auto itPlace = std::upper_bound(m_vDistances.begin(), m_vDistances.end(), dDistance);
    // The index is worked out before either list changes. The distance must go in second, since
    // its insertion makes itPlace invalid.
    m_vCities.insert(m_vCities.begin() + (itPlace - m_vDistances.begin()), std::move(city));
    m_vDistances.insert(itPlace, dDistance);
    // With room for two and 10 and 20 listed, an offer at 15 gives 10, 15 and 20 for a moment, and
    // 20 is dropped.
    if (m_vCities.size() > m_nMost) Remove(m_nMost);
  }

 private:
  size_t IndexOf(const CityCenterAddress& city) const {
    const auto isTwin = [&](const CityCenterAddress& other) {
      return other.m_strCity == city.m_strCity && other.m_strState == city.m_strState &&
             other.m_strCountry == city.m_strCountry;
    };
    // Equals the size of the list when there is no such city, which Offer takes as not listed.
    return std::find_if(m_vCities.begin(), m_vCities.end(), isTwin) - m_vCities.begin();
  }

  void Remove(size_t nIndex) {
    m_vCities.erase(m_vCities.begin() + static_cast<ptrdiff_t>(nIndex));
    m_vDistances.erase(m_vDistances.begin() + static_cast<ptrdiff_t>(nIndex));
  }

  std::vector<CityCenterAddress>& m_vCities;
  std::vector<double> m_vDistances;
  size_t m_nMost;
};

}  // namespace

bool MatchAdminInfo(const AttrAdminArea* pValue, const std::string& strCountry,
                    const std::string& strState, const std::string& strCityPrefix, Admin& admin) {
  // The filter is a temporary, but the match points into pValue and can still be copied
  // afterwards.
  const Admin* pMatch = AreaFilter(strCountry, strState, strCityPrefix).FirstMatch(pValue);
  if (pMatch) admin = *pMatch;
  return pMatch != nullptr;
}

// Leaves admin unchanged when it returns false.
bool GetDefaultAdmin(const AttrAdminArea* pValue, Admin& admin) {
  const Areas areas = NativeAreas(pValue);
  if (!areas.IsEmpty()) admin = areas.First();
  return !areas.IsEmpty();
}

// False means that the search could not be carried out. A search that finds no city returns true
// with an empty list.
bool AdSearcher::GetNearestCities(const std::string& strState, const std::string& strCityPrefix,
                                  const BinPoint& point, uint32_t nRadius,
                                  std::vector<CityCenterAddress>& vCities, int nMost) const {
  vCities.clear();
  const CityCenterReader centers(*m_pReader);
  if (!centers.HasAttributes()) return false;
  const AreaFilter filter("", strState, strCityPrefix);
  // Takes over the list only after it was cleared, as its distances start out empty too.
  NearestCities nearest(vCities, quilo::AsLimit(nMost));
  // False once no centre at this distance or beyond can matter.
  const auto consider = [&](FeatureId id, double dDistance) {
    // Asked first to save reading the attributes of a centre that is too far away, and again after
    // the offer, which may have filled the last place.
    if (!nearest.Wants(dDistance)) return false;
    if (auto city = ReadCity(centers, id, filter)) nearest.Offer(std::move(*city), dDistance);
    return nearest.Wants(dDistance);
  };

  // The grid is kept with the reader, so squares read for one search serve later ones, also those
  // of other searchers on that reader.
  auto& grid = m_pReader->Impl().GetMemo<CityCenterGrid>();
  if (grid.Find(centers, point, nRadius, filter.CityPrefix())) {
    for (CityCenterGrid::Hit hit; grid.NextNearest(hit);) {
      // The grid hands out hits by rising distance, so once one cannot matter, none after it can.
      if (!consider(hit.m_id, hit.m_nDistance)) break;
    }
    return true;
  }

  ResultSet hits;
  if (m_pReader->Query(hits, quilo::CityCenterType(), point, /*nRelevanceThreshold=*/0,
                       /*bFilterByRelevance=*/false, nRadius, kCentersPerStep,
                       KivSymbol::SHAPE_POINT, kEveryCityCenter, quilo::kNoRegions) != VESK_OK) {
    return false;
  }
  // The hits are in order only within one feature set, so each set is read as far as it can matter.
  for (FeatureId id; NextHit(hits, id);) {
    const SearchResult* pResult = hits.GetSearchResult();
    // A hit without a result object counts as lying at the full radius. A false answer skips only
    // the rest of this feature set, since the next one starts again with its nearest centre.
    if (!consider(id, pResult ? pResult->GetFeatDistance() : nRadius)) hits.NextFeatSet();
  }
  return true;
}

bool AdSearcher::SearchCity(const CityQuery& query, std::vector<CityCenterAddress>* pCities) const {
  AreaHits hits(*m_pReader);
  const int nCenterKey = hits.KeyOf(KivSymbol::ATTRNAME_CITY_CENTER);
  if (!NamesCity(query) || nCenterKey == kNoAttribute || !hits.Find(query)) return false;

  const AreaFilter filter(query.m_admin);
  const bool bInOneState = !query.m_admin.GetState().empty();
  // The set sorts the cities and drops repeated ones, so the limit counts distinct cities.
  std::set<CityCenterAddress> cities;
  while (hits.Next()) {
    // Within a state a key is read to its end, since its cities come in no order.
    if (IsFull(cities, query.m_nLimit) && !(bInOneState && hits.HasMarkedKey())) break;
    // Marked before the filter, so a hit that is passed over counts as well in deciding whether
    // the next one has the same key.
    hits.MarkKey();
    const Admin* pArea = filter.FirstMatch(hits.AdminInfo());
    if (!pArea) continue;
    CityCenterAddress city = CityNamed(*pArea);
    if (ReadPosition(*m_pReader, hits.Id(), nCenterKey, city)) cities.insert(std::move(city));
  }
  // The caller's list is replaced only now, so a failed search leaves it alone.
  pCities->clear();
  MoveToList(cities, *pCities);
  KeepFirst(*pCities, query.m_nLimit);
  return true;
}

// Needs no city centre and gives names only. Unlike the other overload it keeps repeated cities
// and reads the last key to its end even without a state.
bool AdSearcher::SearchCity(const CityQuery& query, std::vector<Admin>& vCities) const {
  AreaHits hits(*m_pReader);
  if (!NamesCity(query) || !hits.Find(query)) return false;

  const AreaFilter filter(query.m_admin);
  vCities.clear();
  // The hit that ends the loop has been fetched but is not used: it lies under a new key, with the
  // list already full.
  while (hits.Next() && (!IsFull(vCities, query.m_nLimit) || hits.HasMarkedKey())) {
    hits.MarkKey();
    if (const Admin* pArea = filter.FirstMatch(hits.AdminInfo())) vCities.push_back(*pArea);
  }
  std::sort(vCities.begin(), vCities.end());
  KeepFirst(vCities, query.m_nLimit);
  return true;
}

// Takes no limit. Each hit gives at most one city, named after its first native area, and carries
// the requested code as its postal code.
bool AdSearcher::SearchCityByZip(const std::string& strZip,
                                 std::vector<CityCenterAddress>* pCities) const {
  AreaHits hits(*m_pReader);
  const int nCenterKey = hits.KeyOf(KivSymbol::ATTRNAME_CITY_CENTER);
  if (strZip.empty() || nCenterKey == kNoAttribute ||
      !hits.Find(KivSymbol::ATTRNAME_ZIP_CODE, strZip)) {
    return false;
  }

  std::set<CityCenterAddress> cities;
  while (hits.Next()) {
    const Areas areas = NativeAreas(hits.AdminInfo());
    if (areas.IsEmpty()) continue;
    CityCenterAddress city = CityNamed(areas.First());
    city.m_strPostalCode = strZip;
    if (ReadPosition(*m_pReader, hits.Id(), nCenterKey, city)) cities.insert(std::move(city));
  }
  pCities->clear();
  MoveToList(cities, *pCities);
  return true;
}

bool AdSearcher::SearchCountry(const CityQuery& query, std::vector<std::string>& vCountries) const {
  AreaHits hits(*m_pReader);
  if (!hits.Find(CityQuery(QueryType::kPrefix))) return false;

  std::set<std::string> countries;
  while (!IsFull(countries, query.m_nLimit) && hits.Next()) {
    // One usable hit for each run of the same key is enough, so further ones are passed over
    // without reading their areas.
    if (hits.HasMarkedKey()) continue;
    const Areas areas(hits.AdminInfo());
    if (areas.IsEmpty()) continue;
    countries.insert(areas.First().GetCountry());
    // Marked only after a country was read, so a hit without areas leaves the next one under the
    // same key its chance.
    hits.MarkKey();
  }
  // New names go in front of any that the list already holds, so the limit cuts off the older ones
  // first.
  vCountries.insert(vCountries.begin(), countries.begin(), countries.end());
  KeepFirst(vCountries, query.m_nLimit);
  return true;
}

// The country is required. The state serves as a prefix and has to come in upper case.
bool AdSearcher::SearchState(const CityQuery& query, std::vector<std::string>& vStates) const {
  const std::string& strCountry = query.m_admin.GetCountry();
  const std::string& strPrefix = query.m_admin.GetState();
  AreaHits hits(*m_pReader);
  if (strCountry.empty() ||
      !hits.Find(CityQuery(QueryType::kPrefix, Admin(strCountry, strPrefix, "", "")))) {
    return false;
  }

  vStates.clear();
  while (!IsFull(vStates, query.m_nLimit) && hits.Next()) {
    if (hits.HasMarkedKey()) continue;
    const AttrAdminArea* pValue = hits.AdminInfo();
    Areas areas = NativeAreas(pValue);
    // A state with no name in the country's own language is still listed, under the names it has.
    if (areas.IsEmpty()) areas = Areas(pValue);
    for (const AdminArea& area : areas) {
      if (BeginsInUpperCase(area.GetState(), strPrefix)) vStates.emplace_back(area.GetState());
    }
    if (!areas.IsEmpty()) hits.MarkKey();
  }
  std::sort(vStates.begin(), vStates.end());
  // One hit can add several names after the limit was last checked, so the list may be too long
  // here.
  KeepFirst(vStates, query.m_nLimit);
  return true;
}

bool AdSearcher::Search(const CityQuery& query) {
  // Cleared before anything can fail, so GetAdmins never returns areas of an earlier search.
  m_vIds.clear();
  AreaHits hits(*m_pReader);
  if (!hits.Find(query)) return false;
  while (hits.Next()) {
    const Areas areas = NativeAreas(hits.AdminInfo());
    // Only the first native area decides, the same one that GetAdmin returns for the id later.
    if (!areas.IsEmpty() && IsAccepted(query, areas.First())) m_vIds.push_back(hits.Id());
  }
  return !m_vIds.empty();
}

bool AdSearcher::GetAdmin(const FeatureId& id, Admin& admin) const {
  return GetDefaultAdmin(m_pReader->GetAttribute<AttrAdminArea>(id, KivSymbol::ATTRNAME_ADMIN_INFO),
                         admin);
}

// Adds to the list without clearing it and passes over ids that have no area. It returns true even
// when nothing was added.
bool AdSearcher::GetAdmins(std::vector<Admin>& vAdmins) const {
  for (const FeatureId id : m_vIds) {
    if (Admin admin; GetAdmin(id, admin)) vAdmins.push_back(std::move(admin));
  }
  return true;
}

bool AdSearcher::IsAccepted(const CityQuery& query, const Admin& admin) {
  const Admin& wanted = query.m_admin;
  return IsInPlace(admin, wanted.GetState(), wanted.GetCity()) &&
         admin.GetCountry() == wanted.GetCountry();
}
