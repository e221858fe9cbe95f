// The index keys of Chinese brand names. A name is filed under each of its characters, under their
// sounds, and under each pair of neighbouring pinyin initials. Every kind has a prefix table, and
// the keys number the entries of the three in that order.
//
// Once loaded the index may be used by any number of threads.
#pragma once

#include <string>
#include <vector>

#include "plugin/base/common_data_reader.h"
#include "plugin/base/index_keys.h"
#include "utility/pinyin/prefix_array.h"

// A key, and how many names are filed under it.
struct BrandNameAttrKey {
  static bool CompareByMatch(const BrandNameAttrKey& a, const BrandNameAttrKey& b) {
    return a.m_nMatch < b.m_nMatch;
  }

  uint32_t m_nMatch = 0;
  uint32_t m_nKey = 0;
};

class BrandPinyinIndex {
 public:
  int Load(CommonDataReader& in);

  // Both give the number of keys, or -1 without a character table and when they would be too many.
  int KeysForName(std::string strName, uint32_t* pKeys) const;
  // A query is a letter for its kind ('A' initials, 'H' sounds, any other characters), a separator
  // and a text in lower case without delimiters.
  int KeysForQuery(const char* szQuery, uint32_t* pKeys) const;

 private:
  struct Table {
    uint32_t Key(uint32_t nEntry) const { return m_nFirstKey + nEntry; }
    BrandNameAttrKey CountedKey(uint32_t nEntry) const {
      return {m_entries.GetMatch(nEntry), Key(nEntry)};
    }

    PrefixArray m_entries;
    uint32_t m_nFirstKey = 0;
  };

  // These give false when the keys run out of room.
  bool FileCharacter(const std::string& strCharacter, IndexKeys& keys) const;
  bool FileSound(const std::string& strCharacter, IndexKeys& keys) const;
  bool FileInitials(const std::vector<std::string>& vCharacters, IndexKeys& keys) const;

  int FindSound(const std::string& strCharacter) const;

  std::vector<BrandNameAttrKey> CharacterKeys(const char* szText) const;
  std::vector<BrandNameAttrKey> SoundKeys(const char* szText) const;
  std::vector<BrandNameAttrKey> InitialKeys(std::string_view initials) const;

  std::vector<BYTE> m_vBlock;
  Table m_characters;
  Table m_sounds;
  Table m_initials;
};
