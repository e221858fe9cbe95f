// A speed of eight bits.
#pragma once

#include "common/attr/basic/attr_speed.h"
#include "common/route/speed_category.h"
#include "plugin/base/byte_value.h"
#include "plugin/base/encoding.h"

class SpeedType final : public ByteValue<AttrSpeed> {
 public:
  using ByteValue::ByteValue;

  uint8_t GetSpeed() const override { return m_nValue; }
  uint8_t GetCategory() const override { return static_cast<uint8_t>(CalcSpeedCategory(m_nValue)); }
};

class SpeedTypeImpl final
    : public Encoding<SpeedTypeImpl, SpeedType, FixedWidth<SpeedType::kBits>> {
 public:
  static constexpr EncodingId kId{"Speed", 0x03000000};
};
