// Sixteen bytes, stored from any bit position.
#pragma once

#include <array>

#include "common/attr/basic/attr_simple_value_string.h"
#include "plugin/base/encoding.h"

class SimpleValue final : public EncodedValue<AttrSimpleValueString> {
 public:
  static constexpr int kBits = kValueBytes * kBitsPerByte;

  using EncodedValue::EncodedValue;

  BYTE GetValue(unsigned int nIndex) const override {
    return nIndex < kValueBytes ? m_aBytes[nIndex] : 0;
  }
  const BYTE* GetValue() const override { return m_aBytes.data(); }

  // Cuts a longer text short.
  bool FromKiv(const BYTE* pText, uint32_t nLength) override;
  bool ToKiv(OutputStream* pOut) const override;
  int ToVesk(OutputStream* pOut) const override;

 private:
  int Decode(RecordCursor& in) override;

  std::array<BYTE, kValueBytes> m_aBytes = {};
};

class SimpleValueImpl final
    : public Encoding<SimpleValueImpl, SimpleValue, FixedWidth<SimpleValue::kBits>> {
 public:
  static constexpr EncodingId kId{"SimpleValueString", 0x03000000};
};
