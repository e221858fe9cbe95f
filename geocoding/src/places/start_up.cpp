// The start-up of the geocoding engine, and the table of countries and states that it builds.
#include <algorithm>

#include "common/base/assertion.h"
#include "config/config_handle.h"
#include "place_queries.h"
#include "quilo/geocoding/ad_searcher.h"
#include "quilo/geocoding/geo_coding_impl.h"
#include "quilo/geocoding/geo_coding_reader_guard.h"
#include "quilo/service/config_names.h"

namespace quilo {
namespace {

// IsValidCountry refuses a word of any other length before it looks in the table, so a word such
// as NY is never taken for a country.
constexpr size_t kCountryCodeLength = 3;

// An index that finds codes by this prefix can find them by any.
constexpr char kZipProbe[] = "9";

constexpr char kNoCountriesReport[] = "! s_countryStateMap.empty()";

}  // namespace

// One table serves all engines. InitCountryStateMap has to fill it before Initialize, which fails
// on an empty one. Its keys are sorted, and GetCountryAt falls back on the first of them.
std::map<std::string, std::set<std::string>> GeoCodingImpl::s_countryStateMap;

// A prefix query without a place asks for the countries, then one query for each country asks for
// its states. The table is cleared first, so nothing of an earlier map remains. False means that
// no country was found.
bool GeoCodingImpl::InitCountryStateMap(VeskReader* pReader) {
  s_countryStateMap.clear();
  const AdSearcher searcher(pReader);
  std::vector<std::string> vCountries;
  searcher.SearchCountry(CityQuery(QueryType::kPrefix), vCountries);
  for (const std::string& strCountry : vCountries) {
    std::vector<std::string> vStates;
    searcher.SearchState(CityQuery(QueryType::kPrefix, Admin(strCountry, "", "", "")), vStates);
    // The subscript makes an entry even for a country without states, which therefore still counts
    // as valid. The set drops states that are found twice.
    s_countryStateMap[strCountry].insert(vStates.begin(), vStates.end());
  }
  return !s_countryStateMap.empty();
}

bool GeoCodingImpl::Initialize(VeskConfigHandle& config) {
  if (s_countryStateMap.empty()) return false;
  ReadSettings(config);

  std::vector<AdminCenter> vProbed;
  // As long as no codes are loaded, this call goes straight to the index with the prefix. Without
  // a hit, the codes are loaded into memory below, and GetZipCandidates then picks from those.
  if (GetZipCandidates(kZipProbe, vProbed, nullptr) == kSuccess && !vProbed.empty()) return true;
  const GeoCodingReaderGuard guard;
  if (!guard.m_pReader) return false;
  // A map without postal codes is still of use.
  InitZipCenter(guard.m_pReader);
  return true;
}

void GeoCodingImpl::ReadSettings(const VeskConfigHandle& config) {
  // The outcome of a read is not checked, so no setting can make the start-up fail.
  const auto read = [&](const char* szElement, int32_t& nSetting) {
    config.GetChildHandle(szElement).GetSetting(CONFIG_SETTING_VALUE, nSetting);
  };
  read("MaxCandidateCount", m_nMaxCandidateCount);
  read("DefaultStreetSearchRadius", m_nDefaultStreetSearchRadius);
  read("DefaultAdminSearchRadius", m_nDefaultAdminSearchRadius);
  read("EndurableCountForSearch", m_nEndurableCountForSearch);
  read("DefaultAdjacentAdminSearchRadius", m_nDefaultAdjacentAdminSearchRadius);
  read("MaxAdjacentAdminSearchListCount", m_nMaxAdjacentAdminSearchListCount);
}

// Appends in the order of the keys and does not clear the list first.
int GeoCodingImpl::GetCountryList(std::vector<std::string>& vCountries) const {
  VESK_ASSERT_TEXT(!s_countryStateMap.empty(), kNoCountriesReport);
  for (const auto& [strCountry, states] : s_countryStateMap) vCountries.push_back(strCountry);
  return kSuccess;
}

// The case has to match the key exactly. Words of a place line arrive here in upper case.
bool GeoCodingImpl::IsValidCountry(const std::string& strCountry) const {
  return strCountry.size() == kCountryCodeLength && s_countryStateMap.count(strCountry) != 0;
}

// The map may spell its states otherwise than the text.
bool GeoCodingImpl::IsStateInCurRegion(const std::string& strState) const {
  // Each state is compared in turn, because a lookup in the sets would tell Texas from TEXAS.
  for (const auto& [strCountry, states] : s_countryStateMap) {
    for (const std::string& strOwn : states) {
      if (EqualInUpperCase(strOwn, strState)) return true;
    }
  }
  return false;
}

// Matches are appended, and finding none is still a success, so BackTrackStateString tests the
// list and not the result. With New Jersey and New York in the table, NEW finds both as a prefix
// and neither as an exact name. Any other query type matches nothing.
int GeoCodingImpl::GetStateCandidates(const std::string& strCountry, const std::string& strText,
                                      std::vector<std::string>& vStates, QueryType eType,
                                      std::string*) const {
  if (strCountry.empty() || strText.empty()) return kSearchFailed;
  VESK_ASSERT_TEXT(!s_countryStateMap.empty(), kNoCountriesReport);
  // A subscript would add an unknown country to the shared table, and IsValidCountry could then
  // accept it.
  const auto itCountry = s_countryStateMap.find(strCountry);
  if (itCountry == s_countryStateMap.end()) return kSearchFailed;

  for (const std::string& strState : itCountry->second) {
    if ((eType == QueryType::kExact && EqualInUpperCase(strState, strText)) ||
        (eType == QueryType::kPrefix && BeginsInUpperCase(strState, strText))) {
      vStates.push_back(strState);
    }
  }
  return kSuccess;
}

// The length is in bytes. With Ohio and Texas it is 5, so BackTrackStateString gives up at a tail
// of 6. An unknown country gives 0, which ends that search at its first word.
size_t GeoCodingImpl::LongestStateName(const std::string& strCountry) const {
  const auto itCountry = s_countryStateMap.find(strCountry);
  if (itCountry == s_countryStateMap.end()) return 0;
  size_t nLongest = 0;
  for (const std::string& strState : itCountry->second) {
    nLongest = std::max(nLongest, strState.size());
  }
  return nLongest;
}

}  // namespace quilo
