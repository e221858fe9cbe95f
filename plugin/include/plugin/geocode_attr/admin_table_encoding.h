// The base of the encodings that store a place as numbers, which stand for names in the common
// data. All of them begin those with a list of countries and keep one trie of states for each, and
// all are queried with the text of a CityQuery.
#pragma once

#include <string>
#include <vector>

#include "plugin/base/encoding.h"
#include "plugin/base/index_keys.h"
#include "utility/enum_trie/multi_lz_trie.h"
#include "utility/text/city_query.h"

class AdminTableEncoding : public ByteAligned {
 public:
  // The index files this many cities with consecutive numbers under one key.
  static constexpr uint32_t kCitiesPerKey = 5;

  int WriteCommonData(OutputStream*) final { return -1; }

  // Of too many keys, the lowest are given. A query without a country asks for all countries.
  int KeysForQuery(const char* szText, uint32_t* pKeys) final;

  // A country's index is its place in byte order, not in the stored list. Empty beyond the last.
  std::string GetCountry(uint32_t nCountry) const;

 protected:
  // A 32-bit count and that many texts, each ended by a NUL.
  static std::vector<std::string> ReadTextList(CommonDataReader& in);

  // Damage fails `in`.
  void LoadCountries(CommonDataReader& in);
  void LoadStates(CommonDataReader& in);

  uint32_t CountryCount() const { return static_cast<uint32_t>(m_vCountries.size()); }
  // By country index.
  const MultiLzTrieSearch& States() const { return m_states; }

 private:
  virtual uint32_t KeyOfCountry(uint32_t nCountry) const = 0;
  virtual void AddKeysInCountry(uint32_t nCountry, const CityQuery& query,
                                IndexKeys& keys) const = 0;

  std::vector<std::string> m_vCountries;
  MultiLzTrieSearch m_states;
};
