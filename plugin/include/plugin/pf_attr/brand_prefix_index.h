// The index keys of brand names that are found by the start of any of their words.
//
// A name is filed under each of its endings that starts with a word, blanks removed. Two prefix
// tables cut those texts into buckets, one finely and an optional one coarsely; the keys number the
// fine buckets first. An entry's text opens its bucket, and the entry after it counts its names.
//
// The index borrows its block. Once bound it may be used by any number of threads.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "plugin/base/index_keys.h"
#include "utility/pinyin/prefix_array.h"

// The keys of neighbouring buckets, and how many names are filed under them.
struct AttrKeys {
  static bool CompareByMatch(const AttrKeys& a, const AttrKeys& b) {
    return a.m_nMatch < b.m_nMatch;
  }

  uint32_t m_nMatch = 0;
  uint32_t m_nFirstKey = 0;
  uint32_t m_nLastKey = 0;
};

class BrandPrefixIndex {
 public:
  enum class Case { kAsStored, kUpper };

  // As a block's header has them. An offset of 0 stands for no table.
  struct Tables {
    uint32_t m_nCoarseBuckets;
    uint32_t m_nFineEntries;  // one more than its buckets
    uint32_t m_nCoarseOffset;
    uint32_t m_nFineOffset;
  };

  explicit BrandPrefixIndex(Case eCase) : m_eCase(eCase) {}

  // False, and unbound, without a fine table and when a table leaves the block.
  bool Bind(const std::vector<BYTE>& vBlock, const Tables& tables);
  bool IsBound() const { return m_fine.Validate(); }

  // Both give the number of keys, or -1 when they would be too many.
  int KeysForNames(const std::vector<std::string>& vNames, uint32_t* pKeys) const;
  int KeysForQuery(const char* szText, uint32_t* pKeys) const;

 private:
  std::vector<std::string_view> Endings(std::string_view text, std::string& strPacked) const;
  std::optional<AttrKeys> KeysStartingWith(std::string_view text, uint32_t nRoom) const;

  Case m_eCase;
  PrefixArray m_fine;
  PrefixArray m_coarse;
};
