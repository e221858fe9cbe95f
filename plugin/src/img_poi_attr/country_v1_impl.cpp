/*
 * Decodes a country code that the record stores as an index into a table loaded from the common
 * data. Measure just skips the index.
 */
#include "plugin/img_poi_attr/country_v1_impl.h"

#include "plugin/base/value_text.h"

// A damaged entry may lack its NUL.
std::string_view CountryV1Impl::CountryTag::GetText() const {
  const std::string_view code(m_szCode, kMaxLength);
  // Without a NUL, find gives npos and substr keeps the full kMaxLength characters; "AB" followed
  // by a NUL gives two.
  return code.substr(0, code.find('\0'));
}

int CountryV1::Decode(RecordCursor& in) {
  m_strCountry = m_plugin.ReadCountry(in).GetText();
  return in.BitsRead();
}

bool CountryV1::ToKiv(OutputStream* pOut) const { return WriteEscapedKivText(pOut, m_strCountry); }

CountryV1Impl::CountryTag CountryV1Impl::ReadCountry(BitCursor& in) const {
  CountryTag country;
  m_countries.Read(in, country);
  return country;
}

int CountryV1Impl::Measure(RecordCursor& in) const {
  in.Skip(m_countries.GetIndexBits());
  return in.BitsRead();
}

int CountryV1Impl::Load(CommonDataReader& in) {
  m_countries.Load(in);
  return in.BytesRead();
}
