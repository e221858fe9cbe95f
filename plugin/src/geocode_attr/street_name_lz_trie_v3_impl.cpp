/*
 * Files a street under two keys: its entry in m_names, which depends on the area, and its entry in
 * m_allNames, a trie that is searched without an area. A query with an admin area searches the
 * first and one without searches the second. Both come from the common data, m_names first.
 */
#include "plugin/geocode_attr/street_name_lz_trie_v3_impl.h"

#include "engine/reader/vesk_reader.h"
#include "plugin/base/load_trie.h"
#include "utility/text/street_query.h"

namespace {

// Marks keys taken from m_allNames: entry 5 gives 0x80000005.
constexpr uint32_t kListKeyFlag = 0x80000000;

}  // namespace

VESK_RESULT_CODE StreetNameLzTrieV3Impl::Initialize() {
  Reset();
  return VESK_OK;
}

void StreetNameLzTrieV3Impl::Reset() {
  StreetNameEncoding::Reset();
  m_allNames.Close();
}

FeatType StreetNameLzTrieV3Impl::TypeOf(const VeskReader& reader, FeatureId id, const char*) const {
  return reader.GetFeatType(id);
}

void StreetNameLzTrieV3Impl::ReadDataForIndex(CommonDataReader& in) {
  m_names.Load(in);
  LoadTrie(in, in.U32(), m_allNames);
}

bool StreetNameLzTrieV3Impl::AddStreetKeys(Area area, std::string_view name,
                                           IndexKeys& keys) const {
  const std::string strNormal = Normalized(name);
  const Filing eFiling = AddLongestPrefixKey(m_names, area, strNormal, keys);
  // A street that m_names could not file gets no list key either.
  if (eFiling == Filing::kFiled) AddListKeys(strNormal, QueryType::kExact, keys);
  return eFiling != Filing::kNoAdminKey;
}

void StreetNameLzTrieV3Impl::AddQueryKeys(const StreetQuery& query, IndexKeys& keys) const {
  AddKeysOfForms(query, keys, [&](std::string_view strForm, IndexKeys& formKeys) {
    if (query.m_adminId.Index() == FeatureId::kInvalidIndex) {
      AddListKeys(strForm, query.m_eType, formKeys);
    } else {
      AddMatchingKeys(m_names, query, strForm, formKeys);
    }
  });
}

void StreetNameLzTrieV3Impl::AddListKeys(std::string_view name, QueryType eType,
                                         IndexKeys& keys) const {
  const MatchRange range = m_allNames.GetMatchRange(name);
  if (range.IsEmpty()) return;
  // Both ends belong to the range, so anything but a prefix query runs the loop once, for nFirst.
  const uint32_t nLast = eType == QueryType::kPrefix ? range.nLast : range.nFirst;
  for (uint32_t nEntry = range.nFirst; nEntry <= nLast && !keys.IsFull(); ++nEntry) {
    keys.Add(nEntry | kListKeyFlag);
  }
}
