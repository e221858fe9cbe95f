// A place as an admin key of, from the top: country (2 bits), state (6), city (10), sub-city (14).
// The common data holds the countries, the tries of states, and a compressed trie each of cities
// and of sub-cities.
#pragma once

#include "plugin/geocode_attr/admin_key_encoding.h"
#include "plugin/geocode_attr/name_trie.h"

class AdminSection final : public AdminKeyValue {
 public:
  using AdminKeyValue::AdminKeyValue;
};

class AdminSectionImpl final : public Encoding<AdminSectionImpl, AdminSection, AdminKeyEncoding> {
 public:
  static constexpr EncodingId kId{"AdminInfo", 0x03020000};

  int KeysForAttribute(VeskReader*, FeatureId, uint32_t*) override { return -1; }

  bool GetCityKeyByString(std::string_view name, uint32_t& nKey) const override {
    return m_cities.GetId(name, nKey);
  }
  bool GetCityStringByKey(uint32_t nKey, std::string& strName) const override {
    return m_cities.GetName(nKey, strName);
  }
  bool GetSubCityKeyByString(std::string_view name, uint32_t& nKey) const {
    return m_subCities.GetId(name, nKey);
  }
  bool GetSubCityStringByKey(uint32_t nKey, std::string& strName) const override {
    return m_subCities.GetName(nKey, strName);
  }

  // Forgets the cities and sub-cities.
  void Reset();

 private:
  int Load(CommonDataReader& in) override;

  AdminKeyLayout Layout() const override { return kAdminSectionKeys; }
  IdRange GetCityIdRange(std::string_view prefix) const override {
    return m_cities.GetIdRange(prefix);
  }
  bool AsksForCities(uint32_t nCountry, std::string_view state) const override;

  NameTrie<BinEnumLzTrie> m_cities;
  NameTrie<BinEnumLzTrie> m_subCities;
};
