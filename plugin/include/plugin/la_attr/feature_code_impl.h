// A feature code of sixteen bits.
#pragma once

#include "common/attr/display/attr_feature_code.h"
#include "plugin/base/encoding.h"

class FeatureCode final : public EncodedValue<AttrFeatureCode> {
 public:
  static constexpr int kBits = 16;

  using EncodedValue::EncodedValue;

  uint16_t GetFeatureCode() const override { return m_nCode; }

 private:
  int Decode(RecordCursor& in) override {
    m_nCode = in.U16();
    return in.BitsRead();
  }

  uint16_t m_nCode = 0;
};

class FeatureCodeImpl final
    : public Encoding<FeatureCodeImpl, FeatureCode, FixedWidth<FeatureCode::kBits>> {
 public:
  static constexpr EncodingId kId{"FeatureCode", 0x03000000};
};
