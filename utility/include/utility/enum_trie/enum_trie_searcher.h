// The lookups of the enumerated tries, plain and compressed. Strings may hold any bytes, NUL
// included, but are never empty. What a damaged image hides is reported as absent, and no id
// exceeds the trie's string count.
//
// A searcher borrows its trie, costs nothing to make, and may be used by any number of threads.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "utility/enum_trie/bin_enum_lz_trie.h"
#include "utility/enum_trie/bin_enum_trie.h"
#include "utility/enum_trie/id_range.h"

template <class Trie>
class BasicEnumTrieSearcher {
 public:
  explicit BasicEnumTrieSearcher(const Trie& trie) : m_trie(trie) {}

  // kNoStringId when the text is not stored.
  int GetIdFromString(std::string_view text) const;
  bool Exists(std::string_view text) const { return GetIdFromString(text) != kNoStringId; }

  // Empty when there is no such id.
  std::string GetStringFromId(uint32_t nId) const;

  // Append the strings that start with the prefix, in id order.
  void Prefix(std::string_view prefix, std::vector<std::string>& vStrings) const;
  void PrefixN(std::string_view prefix, int nMaxCount, std::vector<std::string>& vStrings) const;

  // Shows every string in id order. A view lasts only for its call.
  void ForEachString(const std::function<void(std::string_view)>& visit) const;

  IdRange GetPrefixIdRange(std::string_view prefix) const;

  // The first id of that range, or kNoStringId.
  int FindSmallID(std::string_view prefix) const;

  // The longest stored string that the text starts with.
  StoredPrefix GetLongestPrefix(std::string_view text) const;

 protected:
  const Trie& m_trie;
};

extern template class BasicEnumTrieSearcher<BinEnumTrie>;
extern template class BasicEnumTrieSearcher<BinEnumLzTrie>;

class EnumTrieSearcher : public BasicEnumTrieSearcher<BinEnumTrie> {
 public:
  using BasicEnumTrieSearcher::BasicEnumTrieSearcher;

  // Replaces `vIds` by the ascending ids of the strings that start with the prefix when the case
  // of ASCII and Latin-1 letters is ignored. Gives their number.
  uint32_t GetCasePrefixIDs(std::string_view prefix, std::vector<uint32_t>& vIds) const;

 private:
  void GetCasePrefixIDsStack(std::string_view prefix, std::vector<uint32_t>& vIds) const;
};

using EnumLzTrieSearcher = BasicEnumTrieSearcher<BinEnumLzTrie>;
