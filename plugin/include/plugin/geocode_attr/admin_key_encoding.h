// What the two encodings share that store a place as nothing but an admin key: 32 bits from the
// next byte boundary, which hold the country's index and the ids of the other names in their tries.
//
// Index keys have the same fields, but the city's id is divided by kCitiesPerKey and the sub-city
// is 0.
#pragma once

#include <string>
#include <string_view>

#include "plugin/geocode_attr/admin_key_layout.h"
#include "plugin/geocode_attr/admin_list.h"
#include "plugin/geocode_attr/admin_table_encoding.h"

class AdminKeyEncoding : public AdminTableEncoding {
 public:
  // Names that the tables lack are empty.
  Admin GetPlace(uint32_t nAdminKey) const;

  // A state's key is its id in the trie of its country.
  IdRange GetStateIdRange(uint32_t nCountry, std::string_view prefix) const;
  bool GetStateKeyByString(uint32_t nCountry, std::string_view name, uint32_t& nKey) const;
  bool GetStateStringByKey(uint32_t nCountry, uint32_t nKey, std::string& strName) const;

  // "FRA!PARIS:FRE!IDF:FRE" becomes "FRA!PARIS!IDF".
  static void TrimLangMark(std::string& strText);

 private:
  virtual AdminKeyLayout Layout() const = 0;
  virtual IdRange GetCityIdRange(std::string_view prefix) const = 0;
  virtual bool GetCityKeyByString(std::string_view name, uint32_t& nKey) const = 0;
  virtual bool GetCityStringByKey(uint32_t nKey, std::string& strName) const = 0;
  virtual bool GetSubCityStringByKey(uint32_t /*nKey*/, std::string& /*strName*/) const {
    return false;
  }
  // Whether a prefix query for this state and no city asks for the state's cities.
  virtual bool AsksForCities(uint32_t /*nCountry*/, std::string_view /*state*/) const {
    return false;
  }

  int Measure(RecordCursor& in) const final;

  uint32_t KeyOfCountry(uint32_t nCountry) const final;
  void AddKeysInCountry(uint32_t nCountry, const CityQuery& query, IndexKeys& keys) const final;
  void AddExactKey(uint32_t nCountry, const Admin& place, IndexKeys& keys) const;
  void AddPrefixKeys(uint32_t nCountry, const Admin& place, IndexKeys& keys) const;
  void AddKeys(uint32_t nCountry, IdRange states, IdRange cityFields, IndexKeys& keys) const;
};

class AdminKeyValue : public AdminList<AttrAdminAreaInfoIndex> {
 public:
  AdminKeyValue(VeskReader* pReader, const AdminKeyEncoding& plugin)
      : AdminList(pReader), m_plugin(plugin) {}

  uint32_t GetAdminIndex() const final { return m_nAdminKey; }

  // Replaces the value string only.
  bool FromKiv(const BYTE* pText, uint32_t nLength) final;
  bool ToKiv(OutputStream* pOut) const final;
  // Takes the text and the places, but no key, from the feature's "Admin Info".
  VESK_RESULT_CODE FromFeature(FeatureId id) final;

 private:
  int Decode(RecordCursor& in) final;

  const AdminKeyEncoding& m_plugin;
  uint32_t m_nAdminKey = 0;
};
