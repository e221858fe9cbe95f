// The street names of a feature set, numbered for its attribute index: a trie for each area, under
// the index of the area's feature, and a global trie that serves the areas without one.
//
// A lookup takes such an area key, and changes it to the key of the global trie when that is where
// it looked. Once loaded the tries may be used by any number of threads.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "utility/enum_trie/multi_lz_trie.h"

class CommonDataReader;

class StreetNameTries {
 public:
  // With `pPreceding`, the entries of each trie are numbered on from those of its counterpart
  // there.
  explicit StreetNameTries(uint32_t nGlobalKey, const StreetNameTries* pPreceding = nullptr)
      : m_nGlobalKey(nGlobalKey), m_pPreceding(pPreceding) {}
  StreetNameTries(const StreetNameTries&) = delete;
  StreetNameTries& operator=(const StreetNameTries&) = delete;

  // Reads the global trie and the block of area tries, each behind its size. Damage fails `in`.
  void Load(CommonDataReader& in);
  void Reset();

  bool IsGlobal(uint32_t nAreaKey) const { return nAreaKey == m_nGlobalKey; }

  // The entries that start with the text.
  IdRange GetRange(uint32_t& nAreaKey, std::string_view text) const;
  // The longest entry that the text starts with.
  StoredPrefix GetLongestPrefix(uint32_t& nAreaKey, std::string_view text) const;
  std::string GetLongestPrefixText(uint32_t& nAreaKey, std::string_view text) const;
  // Looks only in the trie that the key names. kNoStringId when the text is not there.
  int GetEntry(uint32_t nAreaKey, std::string_view text) const;

 private:
  BinEnumTrie ChooseTrie(uint32_t& nAreaKey) const;
  uint32_t CountPreceding(uint32_t nAreaKey) const;
  int EntryOf(uint32_t nAreaKey, int nId) const;

  uint32_t m_nGlobalKey;
  const StreetNameTries* m_pPreceding;
  std::vector<BYTE> m_vGlobalImage;
  BinEnumTrie m_global;
  MultiLzTrieSearch m_areas;
};
