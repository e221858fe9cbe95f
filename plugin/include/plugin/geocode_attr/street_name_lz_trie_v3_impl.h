// Street names with tries of their normalised forms. Behind those of StreetNameEncoding stands a
// list trie of all names, which answers the queries that name no area: a street's second key is its
// number there, with the top bit set.
#pragma once

#include "plugin/geocode_attr/street_name_encoding.h"
#include "utility/text/base_query.h"
#include "utility/trie/buffered_list_trie.h"

class StreetNameLzTrieV3 final : public StreetNameLzTrie {
 public:
  using StreetNameLzTrie::StreetNameLzTrie;
};

class StreetNameLzTrieV3Impl final
    : public Encoding<StreetNameLzTrieV3Impl, StreetNameLzTrieV3, StreetNameEncoding> {
 public:
  static constexpr EncodingId kId{"SingleName", 0x03080000};
  static constexpr uint32_t kGlobalKey = 0x7FFFFFFF;

  StreetNameLzTrieV3Impl() : Encoding(kGlobalKey, kMultiLangAdminKeys) {}

  VESK_RESULT_CODE Initialize() override;
  void Reset() override;

 private:
  FeatType TypeOf(const VeskReader& reader, FeatureId id, const char* szUsualType) const override;
  void ReadDataForIndex(CommonDataReader& in) override;
  bool AddStreetKeys(Area area, std::string_view name, IndexKeys& keys) const override;
  void AddQueryKeys(const StreetQuery& query, IndexKeys& keys) const override;

  void AddListKeys(std::string_view name, QueryType eType, IndexKeys& keys) const;

  BufferedListTrie m_allNames;
};
