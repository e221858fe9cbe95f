// Street names with tries of their normalised forms. A street has one key, and a query that names
// no area finds at most one name, in the global trie.
#pragma once

#include "plugin/geocode_attr/street_name_encoding.h"

class StreetNameLzTrieV2 final : public StreetNameLzTrie {
 public:
  using StreetNameLzTrie::StreetNameLzTrie;
};

class StreetNameLzTrieV2Impl final
    : public Encoding<StreetNameLzTrieV2Impl, StreetNameLzTrieV2, StreetNameEncoding> {
 public:
  static constexpr EncodingId kId{"SingleName", 0x03070100};
  static constexpr uint32_t kGlobalKey = 0xFFFFFFFF;

  StreetNameLzTrieV2Impl() : Encoding(kGlobalKey, kMultiLangAdminKeys) {}

 private:
  bool AddStreetKeys(Area area, std::string_view name, IndexKeys& keys) const override;
  void AddQueryKeys(const StreetQuery& query, IndexKeys& keys) const override;
};
