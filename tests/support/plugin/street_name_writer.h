// Codes the "Street Name" of a feature set for StreetNameLzTrieV3Impl. Each area gets a trie of its
// normalised names; a record holds the name as given.
//
//   const StreetNameWriter names({{areaId.Index(), "N Main St"}, ...});
//   const int nName = set.AddAttribute(names.Attribute());
//   set.Put(nStreet, nName, names.Record("N Main St"), names.Keys(areaId.Index(), "N Main St"));
//
// The free functions are the blocks from which the other versions' common data is put together.
#pragma once

#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "support/engine/map_writer.h"
#include "support/plugin/token_name_writer.h"

namespace test {

using NamesByArea = std::map<uint32_t, std::set<std::string>>;

Bytes StreetCompressionBlock(const TokenNameWriter& tokens);
Bytes StreetTriesBlock(const std::set<std::string>& globalNames, const NamesByArea& areaNames);
Bytes StreetListBlock(const std::set<std::string>& names);

class StreetNameWriter {
 public:
  struct Street {
    uint32_t m_nArea;       // the index of the area's feature
    std::string m_strName;  // not empty
  };

  // All the streets of the set, in any order.
  explicit StreetNameWriter(const std::vector<Street>& vStreets);

  AttributeSpec Attribute() const;

  // Both throw std::out_of_range for a street that was not given.
  const BitWriter& Record(const std::string& strName) const;
  // The key of the name within its area, and the one for queries that name no area.
  std::vector<uint32_t> Keys(uint32_t nArea, const std::string& strName) const;

 private:
  struct Name {
    std::string m_strNormal;
    BitWriter m_record;
  };
  // A trie's names with their numbers.
  using Numbers = std::unordered_map<std::string, uint32_t>;

  static Numbers Number(const std::set<std::string>& names);

  std::unordered_map<std::string, Name> m_names;
  std::unordered_map<uint32_t, Numbers> m_areaNumbers;
  Numbers m_listNumbers;
  Bytes m_commonData;
};

}  // namespace test
