// A theme code of eight bits, then the three characters of its country, all NUL when it has none.
#pragma once

#include "common/attr/display/attr_theme_code.h"
#include "plugin/base/encoding.h"

class ThemeCode final : public EncodedValue<AttrThemeCode> {
 public:
  static constexpr int kBits = 32;

  using EncodedValue::EncodedValue;

  uint8_t GetThemeCode() const override { return m_nCode; }
  const char* GetCountry() const override { return m_szCountry[0] ? m_szCountry : nullptr; }

 private:
  static constexpr uint32_t kCountryLength = 3;

  int Decode(RecordCursor& in) override {
    m_nCode = in.U8();
    in.CopyBits(m_szCountry, kCountryLength * kBitsPerByte);
    return in.BitsRead();
  }

  uint8_t m_nCode = 0;
  char m_szCountry[kCountryLength + 1] = {};
};

class ThemeCodeImpl final
    : public Encoding<ThemeCodeImpl, ThemeCode, FixedWidth<ThemeCode::kBits>> {
 public:
  static constexpr EncodingId kId{"ThemeCode", 0x03000000};
};
