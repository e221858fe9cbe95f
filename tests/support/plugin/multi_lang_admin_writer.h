// Writes the "MultiLangAdmin" encoding. It is made from all the places that will be written:
//
//   const MultiLangAdminWriter admins({place, otherPlace});
//   const int nInfo = set.AddAttribute(admins.Attribute());
//   set.Put(nFeature, nInfo, admins.Record(place), admins.IndexKeys(place));
//
// States have the keys from 1 and cities those from 5, in the order of their names. It throws
// std::logic_error for what the encoding cannot hold and for names that it was not made from.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/admin/admin_area.h"
#include "common/admin/lang_tag.h"
#include "support/engine/map_writer.h"

namespace test {

// One place under all its names: one area or more, of one country. The first gives the admin key.
using PlaceNames = std::vector<AdminArea>;

class MultiLangAdminWriter {
 public:
  explicit MultiLangAdminWriter(const std::vector<PlaceNames>& vPlaces);

  Bytes CommonData() const;
  // As "Admin Info", with the common data.
  AttributeSpec Attribute() const;

  BitWriter Record(const PlaceNames& place) const;
  uint32_t AdminKey(const PlaceNames& place) const;
  // Those of the country, the state, the city, and the city within its state.
  std::vector<uint32_t> IndexKeys(const PlaceNames& place) const;

 private:
  // The strings of one trie.
  class Names {
   public:
    void Add(const std::string& strName);
    // Without a first key the strings carry none.
    void Number(uint32_t nFirstKey = 0);

    // 0 for the empty name.
    uint32_t Key(const std::string& strName) const;
    uint32_t Id(const std::string& strName) const;
    const std::set<std::string>& Strings() const { return m_strings; }

   private:
    struct Numbers {
      uint32_t m_nKey = 0;
      uint32_t m_nId = 0;
    };

    std::map<std::string, Numbers> m_numbers;
    std::set<std::string> m_strings;
  };

  struct KeyParts {
    uint32_t m_nCountry;
    uint32_t m_nState;
    uint32_t m_nCity;
  };

  uint32_t CountryIndex(const AdminArea& area) const;
  KeyParts PartsOf(const AdminArea& area) const;

  std::map<std::string, Names> m_states;  // by country
  std::set<LangTag> m_languages;
  Names m_cities;
  Names m_subCities;
};

}  // namespace test
