// A place in several languages, as indexes into tables of names. Stored from the next byte
// boundary:
//
//   admin key (32), entry count (8), unused (8), country (8), unused (8)
//   for each entry: sub-city (32), city (16), state (10), language (6)
//
// The common data holds the countries, the languages, the tries of states, the trie of cities and
// that of sub-cities; the last two may be absent. States and cities are KeyedNames, and admin keys
// and index keys are made of their keys:
//
//   country index << 27 | state key << 18 | city key / kCitiesPerKey
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/admin/road_admin.h"
#include "common/attr/address/attr_admin_area.h"
#include "plugin/geocode_attr/admin_table_encoding.h"
#include "plugin/geocode_attr/keyed_names.h"
#include "plugin/geocode_attr/name_trie.h"

class MultiLangAdminSectionImpl;

class MultiLangAdminSection final : public EncodedValue<AttrIndexedAdminArea> {
 public:
  MultiLangAdminSection(VeskReader* pReader, const MultiLangAdminSectionImpl& plugin)
      : EncodedValue(pReader), m_plugin(plugin) {}

  int GetLangTagList(const LangTag** ppTags) const override {
    return m_pAreas->GetLangTagList(ppTags);
  }
  int GetAdminArea(const LangTag* pTag, const AdminArea** ppAreas) const override {
    return m_pAreas->GetAdminArea(pTag, ppAreas);
  }
  uint32_t GetAdminKey() const override { return m_nAdminKey; }

  bool FromKiv(const BYTE*, uint32_t) override { return true; }
  // Takes the areas, but no key, from the feature's "Admin Info".
  VESK_RESULT_CODE FromFeature(FeatureId id) override;

 private:
  // Road after road asks for the same few places, so the last ones are kept as decoded.
  struct KnownPlace {
    uint32_t m_nCountry = 0;
    std::string m_strEntries;
    RoadAdmin m_areas;
  };
  static constexpr size_t kMaxKnownPlaces = 16;

  int Decode(RecordCursor& in) override;
  const RoadAdmin& AreasOf(uint32_t nCountry, std::string_view entries);
  AdminArea ReadEntry(uint32_t nCountry, BitCursor& in) const;

  const MultiLangAdminSectionImpl& m_plugin;
  uint32_t m_nAdminKey = 0;
  RoadAdmin m_copiedAreas;
  const RoadAdmin* m_pAreas = &m_copiedAreas;  // or those of a known place
  std::vector<KnownPlace> m_vKnownPlaces;
  size_t m_nOldestPlace = 0;
};

class MultiLangAdminSectionImpl final
    : public Encoding<MultiLangAdminSectionImpl, MultiLangAdminSection, AdminTableEncoding> {
 public:
  static constexpr EncodingId kId{"MultiLangAdmin", 0x03000101};
  static constexpr uint32_t kNoState = 1023;
  static constexpr uint32_t kNoCity = 0x3FFFF;

  const char* TypeName() const override { return "Multi Lang Admin"; }

  // A language's index is its place in the order of LangTag. The unset tag beyond the last.
  LangTag GetLanguage(uint32_t nLanguage) const;

  // False, with an empty name, for an unknown index. kNoState and kNoCity give true and no name.
  bool GetStateStringByIndex(uint32_t nCountry, uint32_t nState, std::string& strName) const;
  bool GetCityStringByIndex(uint32_t nCity, std::string& strName) const;
  bool GetSubCityStringByIndex(uint32_t nSubCity, std::string& strName) const;

  bool GetStateIndexByString(uint32_t nCountry, std::string_view name, uint32_t& nState) const;
  bool GetCityIndexByString(std::string_view name, uint32_t& nCity) const;
  bool GetSubCityIndexByString(std::string_view name, uint32_t& nSubCity) const;

  // As KeyedNames::FindKeys. They give the number of keys.
  size_t GetStateKeysByString(uint32_t nCountry, std::string_view text, bool bExact,
                              std::vector<uint32_t>& vKeys) const;
  size_t GetCityKeysByString(std::string_view text, bool bExact,
                             std::vector<uint32_t>& vKeys) const;

  // Forgets the cities and sub-cities.
  void Reset();

 private:
  int Measure(RecordCursor& in) const override;
  int Load(CommonDataReader& in) override;
  void LoadLanguages(CommonDataReader& in);
  void GatherKeys();

  uint32_t KeyOfCountry(uint32_t nCountry) const override;
  void AddKeysInCountry(uint32_t nCountry, const CityQuery& query, IndexKeys& keys) const override;
  std::vector<uint32_t> CityPartsOfKeys(std::string_view text, bool bExact) const;

  std::vector<LangTag> m_vLanguages;
  NameTrie<BinEnumTrie> m_cities;
  NameTrie<BinEnumTrie> m_subCities;
  std::vector<KeyedNames> m_vStateKeys;  // by country index
  KeyedNames m_cityKeys;
};
