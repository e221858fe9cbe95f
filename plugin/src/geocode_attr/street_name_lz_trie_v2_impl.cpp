/*
 * Normalizes street names on both sides, so that a query and a stored street reach the same trie
 * entry.
 */
#include "plugin/geocode_attr/street_name_lz_trie_v2_impl.h"

#include "utility/text/street_query.h"

bool StreetNameLzTrieV2Impl::AddStreetKeys(Area area, std::string_view name,
                                           IndexKeys& keys) const {
  return AddLongestPrefixKey(m_names, area, Normalized(name), keys) != Filing::kNoAdminKey;
}

void StreetNameLzTrieV2Impl::AddQueryKeys(const StreetQuery& query, IndexKeys& keys) const {
  AddKeysOfForms(query, keys, [&](std::string_view strForm, IndexKeys& formKeys) {
    if (query.m_adminId.Index() == FeatureId::kInvalidIndex) {
      // Without an area the search goes straight to the global trie and takes one entry, for
      // prefix queries too.
      Area anywhere{kGlobalKey, query.m_nAdminKey};
      AddLongestPrefixKey(m_names, anywhere, strForm, formKeys);
    } else {
      AddMatchingKeys(m_names, query, strForm, formKeys);
    }
  });
}
