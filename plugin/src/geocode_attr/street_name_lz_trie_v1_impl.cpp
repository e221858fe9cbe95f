/*
 * Files a street under its name in m_names and, failing that, under the readings PinyinUtil gives
 * for the name in m_initials. A query carries a flag that picks one of the two tries, so it meets
 * the streets filed in that trie. The two are loaded in that order from the common data, after the
 * decoder tables.
 */
#include "plugin/geocode_attr/street_name_lz_trie_v1_impl.h"

#include "common/attr/address/attr_admin_area_info.h"
#include "engine/reader/vesk_reader.h"
#include "utility/pinyin/pinyin_util.h"
#include "utility/text/geocode_string_utils.h"
#include "utility/text/street_query.h"

namespace {

// The values of a query's single-byte flag.
constexpr int32_t kByName = 0;
constexpr int32_t kByInitials = 1;

}  // namespace

void StreetNameLzTrieV1Impl::Reset() {
  StreetNameEncoding::Reset();
  m_initials.Reset();
}

std::optional<uint32_t> StreetNameLzTrieV1Impl::ReadAdminKey(const VeskReader& reader,
                                                             FeatureId areaId,
                                                             int nAdminInfoKey) const {
  const auto* pAdmin = reader.GetAttribute<AttrAdminAreaInfoIndex>(areaId, nAdminInfoKey);
  if (!pAdmin) return std::nullopt;
  return pAdmin->GetAdminIndex();
}

void StreetNameLzTrieV1Impl::ReadDataForIndex(CommonDataReader& in) {
  m_names.Load(in);
  m_initials.Load(in);
}

bool StreetNameLzTrieV1Impl::AddStreetKeys(Area area, std::string_view name,
                                           IndexKeys& keys) const {
  Filing eFiling = AddLongestPrefixKey(m_names, area, name, keys);
  std::vector<std::string> vReadings;
  // A result below 1 counts as no readings, whatever the call left in the list.
  if (PinyinUtil::GetInstance()->GetPinyiStrings(name, vReadings) < 1) vReadings.clear();
  for (const std::string& strInitials : vReadings) {
    if (eFiling != Filing::kFiled) break;
    eFiling = AddLongestPrefixKey(m_initials, area, strInitials, keys);
  }
  // The last attempt decides: a name found in neither trie succeeds with no key, while a missing
  // admin key fails the street.
  return eFiling != Filing::kNoAdminKey;
}

void StreetNameLzTrieV1Impl::AddQueryKeys(const StreetQuery& query, IndexKeys& keys) const {
  if (query.m_nSingleByte != kByName && query.m_nSingleByte != kByInitials) return;
  AddMatchingKeys(query.m_nSingleByte == kByName ? m_names : m_initials, query,
                  GeocodeStringUtils::StringToUpper(query.m_strName), keys);
}
