// Street names of Chinese maps. The tries hold the names as they are stored, and a second set
// behind them holds the initials of their pinyin readings, numbered on from the names. A street is
// filed under its name and under each way to read it; a query's single-byte flag asks for the
// initials.
#pragma once

#include "plugin/geocode_attr/street_name_encoding.h"

class StreetNameLzTrieV1 final : public StreetNameLzTrie {
 public:
  using StreetNameLzTrie::StreetNameLzTrie;
};

class StreetNameLzTrieV1Impl final
    : public Encoding<StreetNameLzTrieV1Impl, StreetNameLzTrieV1, StreetNameEncoding> {
 public:
  static constexpr EncodingId kId{"SingleName", 0x03050000};
  static constexpr uint32_t kGlobalKey = 0xFFFFFFFF;

  StreetNameLzTrieV1Impl() : Encoding(kGlobalKey, kAdminSectionKeys) {}

  // The lookups of StreetNameTries among the initials.
  IdRange QueryPinyinEnrtyIndexRange(uint32_t& nAreaKey, std::string_view text) const {
    return m_initials.GetRange(nAreaKey, text);
  }
  int QueryPinyinEntryIndex(uint32_t nAreaKey, std::string_view text) const {
    return m_initials.GetEntry(nAreaKey, text);
  }
  std::string QueryPinyinPrefix(uint32_t& nAreaKey, std::string_view text) const {
    return m_initials.GetLongestPrefixText(nAreaKey, text);
  }

  void Reset() override;

 private:
  std::optional<uint32_t> ReadAdminKey(const VeskReader& reader, FeatureId areaId,
                                       int nAdminInfoKey) const override;
  void ReadDataForIndex(CommonDataReader& in) override;
  bool AddStreetKeys(Area area, std::string_view name, IndexKeys& keys) const override;
  void AddQueryKeys(const StreetQuery& query, IndexKeys& keys) const override;

  StreetNameTries m_initials{kGlobalKey, &m_names};
};
