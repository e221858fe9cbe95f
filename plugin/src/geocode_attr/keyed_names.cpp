/*
 * Finds keys and ids for names in a trie whose strings are a name followed by a two-byte key. The
 * constructor goes through the strings once and notes key and name length in m_vSummaries, so a
 * search need not unpack them again. The trie is searched by prefix, and the noted length then
 * tells whether a hit is the whole name.
 */
#include "plugin/geocode_attr/keyed_names.h"

#include <algorithm>

#include "utility/enum_trie/enum_trie_searcher.h"

namespace {

constexpr size_t kKeyBytes = 2;

}  // namespace

KeyedNames::KeyedNames(const BinEnumTrie& trie) : m_trie(trie) {
  m_vSummaries.reserve(trie.GetStringCount());
  // The strings must be visited in the order of their ids from 1 on, because Find takes the
  // summary of an id by position.
  EnumTrieSearcher(trie).ForEachString(
      [this](std::string_view stored) { m_vSummaries.push_back(Summarize(stored)); });
}

void KeyedNames::RemoveKey(std::string& strStored) {
  // The minimum keeps the unsigned size from wrapping: a string shorter than the key becomes
  // empty.
  strStored.resize(strStored.size() - std::min(strStored.size(), kKeyBytes));
}

void KeyedNames::FindKeys(std::string_view text, bool bExact, std::vector<uint32_t>& vKeys) const {
  vKeys.clear();
  if (bExact && text.empty()) return;

  std::vector<uint32_t> vIds;
  vKeys.reserve(EnumTrieSearcher(m_trie).GetCasePrefixIDs(text, vIds));
  for (const uint32_t nId : vIds) {
    const Summary* pName = Find(nId);
    // A hit that starts with the text and has the same length is the text itself: a search for
    // York also meets Yorktown, but 4 and 8 differ.
    if (pName && (!bExact || pName->m_nNameLength == text.size())) vKeys.push_back(pName->m_nKey);
  }
  // Different names may carry the same key, so duplicates are removed, and callers get the keys in
  // ascending order.
  std::sort(vKeys.begin(), vKeys.end());
  vKeys.erase(std::unique(vKeys.begin(), vKeys.end()), vKeys.end());
}

// Gives the id in the trie, not the key behind the name. On failure nId is left untouched.
bool KeyedNames::FindId(std::string_view name, uint32_t& nId) const {
  const IdRange range = EnumTrieSearcher(m_trie).GetPrefixIdRange(name);
  for (uint32_t i = 0; i < range.nCount; ++i) {
    const Summary* pName = Find(range.nFirst + i);
    if (pName && pName->m_nNameLength == name.size()) {
      nId = range.nFirst + i;
      return true;
    }
  }
  return false;
}

KeyedNames::Summary KeyedNames::Summarize(std::string_view stored) {
  if (stored.size() <= kKeyBytes) return {};
  const size_t nLength = stored.size() - kKeyBytes;
  const auto nHigh = static_cast<uint8_t>(stored[nLength]);
  const auto nLow = static_cast<uint8_t>(stored[nLength + 1]);
  // The high byte of the key comes first: the bytes 1 and 44 give 1 * 256 + 44 = 300. A name
  // length that does not fit 16 bits becomes 0 instead of being cut to a wrong length.
  return {static_cast<uint16_t>(nHigh << kBitsPerByte | nLow),
          static_cast<uint16_t>(nLength <= UINT16_MAX ? nLength : 0)};
}

const KeyedNames::Summary* KeyedNames::Find(uint32_t nId) const {
  // Ids start at 1, so id 1 is element 0, and an id outside the list gives null.
  return nId >= 1 && nId <= m_vSummaries.size() ? &m_vSummaries[nId - 1] : nullptr;
}
