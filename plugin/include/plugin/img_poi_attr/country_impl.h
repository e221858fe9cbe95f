// A country as a plain text.
#pragma once

#include "common/attr/display/attr_country.h"
#include "plugin/base/plain_text.h"

class Country final : public PlainText<AttrCountry, RefusedWrite::kAligns> {
 public:
  using PlainText::PlainText;

  const char* GetCountry() const override { return m_strText.c_str(); }
};

class CountryImpl final : public Encoding<CountryImpl, Country, PlainTextEncoding> {
 public:
  static constexpr EncodingId kId{"Country", 0x03000000};
};
