// The spellings of the street types ("AV", "AVE", "AVENU"), each mapped to the head of its synonym
// group ("AVENUE"). The one instance is built on first use and never changes or goes away, so any
// thread may use it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "utility/trie/prefix_trie.h"

class AbbreviationList {
 public:
  static const AbbreviationList* GetInstance();

  // The head of an upper-case word's group. The view stays valid for good.
  std::optional<std::string_view> FindHead(std::string_view strWord) const;
  // Leaves strHead as it is when the word is no street type.
  bool GetOrigString(std::string_view strWord, std::string& strHead) const;

  // The head that maps written with the earlier list filed some names of this head's group under:
  // it gave CT to COURTS and PKWY to PARKWAYS.
  static std::optional<std::string_view> EarlierHead(std::string_view strHead);

 private:
  AbbreviationList();

  PrefixTrie m_words;
  std::vector<std::string_view> m_vHeads;  // by the key of a word
};
