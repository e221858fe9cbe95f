// A display class of eight bits.
#pragma once

#include "common/attr/basic/attr_priority.h"
#include "plugin/base/byte_value.h"
#include "plugin/base/encoding.h"

class AttrDisplayClass final : public ByteValue<AttrPriority> {
 public:
  using ByteValue::ByteValue;

  uint8_t GetDisplayClass() const override { return m_nValue; }
};

class DisplayClassImpl final
    : public Encoding<DisplayClassImpl, AttrDisplayClass, FixedWidth<AttrDisplayClass::kBits>> {
 public:
  static constexpr EncodingId kId{"DisplayClass", 0x03000000};
};
