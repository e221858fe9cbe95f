// A place as an admin key of, from the top: country (5 bits), state (8), city (19). The common data
// holds the countries, the tries of states and a plain trie of cities.
#pragma once

#include "plugin/geocode_attr/admin_key_encoding.h"
#include "plugin/geocode_attr/name_trie.h"

class AdminSectionV1 final : public AdminKeyValue {
 public:
  using AdminKeyValue::AdminKeyValue;
};

class AdminSectionV1Impl final
    : public Encoding<AdminSectionV1Impl, AdminSectionV1, AdminKeyEncoding> {
 public:
  static constexpr EncodingId kId{"AdminInfo", 0x03030000};

  // The cities.
  bool GetKeyByString(std::string_view name, uint32_t& nKey) const {
    return m_cities.GetId(name, nKey);
  }
  bool GetStringByKey(uint32_t nKey, std::string& strName) const {
    return m_cities.GetName(nKey, strName);
  }
  void Reset() { m_cities.Reset(); }

 private:
  int Load(CommonDataReader& in) override;

  AdminKeyLayout Layout() const override { return kAdminSectionV1Keys; }
  IdRange GetCityIdRange(std::string_view prefix) const override {
    return m_cities.GetIdRange(prefix);
  }
  bool GetCityKeyByString(std::string_view name, uint32_t& nKey) const override {
    return GetKeyByString(name, nKey);
  }
  bool GetCityStringByKey(uint32_t nKey, std::string& strName) const override {
    return GetStringByKey(nKey, strName);
  }

  NameTrie<BinEnumTrie> m_cities;
};
