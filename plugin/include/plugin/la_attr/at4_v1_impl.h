// An "@4" value that is a number: stored as a VarUInt32, and handed out in decimal.
#pragma once

#include <string>

#include "common/attr/display/attr_at4.h"
#include "plugin/base/encoding.h"

class AT4V1 final : public EncodedValue<AttrAT4> {
 public:
  using EncodedValue::EncodedValue;

  const char* GetValueString() const override { return m_strText.c_str(); }

 private:
  int Decode(RecordCursor& in) override;

  std::string m_strText;
};

class AT4V1Impl final : public Encoding<AT4V1Impl, AT4V1> {
 public:
  static constexpr EncodingId kId{"@4", 0x03000000};

 private:
  int Measure(RecordCursor& in) const override;
};
