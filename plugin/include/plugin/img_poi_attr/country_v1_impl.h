// A country code from an index dictionary, which is all the common data.
#pragma once

#include <string>
#include <string_view>

#include "common/attr/display/attr_country.h"
#include "plugin/base/dictionary_encoding.h"
#include "plugin/img_poi_attr/vindex_dict_decoder.h"

class CountryV1Impl;

class CountryV1 final : public EncodedValue<AttrCountry> {
 public:
  CountryV1(VeskReader* pReader, const CountryV1Impl& plugin)
      : EncodedValue(pReader), m_plugin(plugin) {}

  const char* GetCountry() const override { return m_strCountry.c_str(); }

  bool ToKiv(OutputStream* pOut) const override;

 private:
  int Decode(RecordCursor& in) override;

  const CountryV1Impl& m_plugin;
  std::string m_strCountry;
};

class CountryV1Impl final : public Encoding<CountryV1Impl, CountryV1, DictionaryEncoding> {
 public:
  static constexpr EncodingId kId{"Country", 0x03010000};

  // A code of up to three characters, filled up with NULs.
  class CountryTag {
   public:
    CountryTag() = default;
    explicit CountryTag(std::string_view code) { code.copy(m_szCode, kMaxLength); }

    std::string_view GetText() const;
    bool operator==(const CountryTag& other) const { return GetText() == other.GetText(); }

   private:
    static constexpr size_t kMaxLength = 3;

    char m_szCode[kMaxLength + 1] = {};
  };
  static_assert(sizeof(CountryTag) == 4);

  int BitSize(VeskReader*, FeatureId, const BYTE*, FilePosition, uint32_t) override {
    return static_cast<int>(m_countries.GetIndexBits());
  }

  // The empty code when the dictionary is empty. Damage fails the cursor.
  CountryTag ReadCountry(BitCursor& in) const;

 private:
  int Measure(RecordCursor& in) const override;
  int Load(CommonDataReader& in) override;

  VIndexDictDecoder<CountryTag> m_countries;
};
