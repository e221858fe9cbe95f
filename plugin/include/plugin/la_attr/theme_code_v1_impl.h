// A theme code of eight bits, without a country.
#pragma once

#include "common/attr/display/attr_theme_code.h"
#include "plugin/base/encoding.h"

class ThemeCodeV1 final : public EncodedValue<AttrThemeCode> {
 public:
  static constexpr int kBits = 8;

  using EncodedValue::EncodedValue;

  uint8_t GetThemeCode() const override { return m_nCode; }
  const char* GetCountry() const override { return nullptr; }

 private:
  int Decode(RecordCursor& in) override {
    m_nCode = in.U8();
    return in.BitsRead();
  }

  uint8_t m_nCode = 0;
};

class ThemeCodeV1Impl final
    : public Encoding<ThemeCodeV1Impl, ThemeCodeV1, FixedWidth<ThemeCodeV1::kBits>> {
 public:
  static constexpr EncodingId kId{"ThemeCode", 0x03010000};
};
