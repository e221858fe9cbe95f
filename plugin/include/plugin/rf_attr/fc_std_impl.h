// A road's functional class, in eight bits.
#pragma once

#include "common/attr/basic/attr_priority.h"
#include "plugin/base/byte_value.h"
#include "plugin/base/encoding.h"

class FCStd final : public ByteValue<AttrPriority> {
 public:
  using ByteValue::ByteValue;

  uint8_t GetDisplayClass() const override { return m_nValue; }
};

class FCStdImpl final : public Encoding<FCStdImpl, FCStd, FixedWidth<FCStd::kBits>> {
 public:
  static constexpr EncodingId kId{"FC", 0x03000000};
};
