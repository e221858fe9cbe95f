// A border-point type of eight bits.
#pragma once

#include "common/attr/road/attr_road_kind.h"
#include "plugin/base/byte_value.h"
#include "plugin/base/encoding.h"

class BorderPointType final : public ByteValue<AttrBorder> {
 public:
  using ByteValue::ByteValue;

  uint8_t GetBorderPointType() const override { return m_nValue; }
};

class BorderPointTypeImpl final
    : public Encoding<BorderPointTypeImpl, BorderPointType, FixedWidth<BorderPointType::kBits>> {
 public:
  static constexpr EncodingId kId{"BorderPointType", 0x03000000};
};
