// The names in a trie whose strings each end with two further bytes: the name's key, high byte
// first. The keys and lengths are gathered once, so that a query spells out no string.
//
// It borrows the trie's image and never changes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "utility/enum_trie/bin_enum_trie.h"

class KeyedNames {
 public:
  KeyedNames() = default;
  explicit KeyedNames(const BinEnumTrie& trie);

  // Cuts the key off a string of such a trie.
  static void RemoveKey(std::string& strStored);

  // Replaces `vKeys` by the distinct keys, ascending, of the names that start with the text or,
  // with `bExact`, are the text. Letter case is ignored.
  void FindKeys(std::string_view text, bool bExact, std::vector<uint32_t>& vKeys) const;

  // The first id of exactly this name.
  bool FindId(std::string_view name, uint32_t& nId) const;

 private:
  struct Summary {
    uint16_t m_nKey = 0;
    uint16_t m_nNameLength = 0;  // 0 also for one that is too long to be a name
  };

  static Summary Summarize(std::string_view stored);
  // Null for an id that damage has made up.
  const Summary* Find(uint32_t nId) const;

  BinEnumTrie m_trie;
  std::vector<Summary> m_vSummaries;  // in id order
};
