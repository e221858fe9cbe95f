// A lane category of eight bits.
#pragma once

#include "common/attr/road/attr_lanes.h"
#include "plugin/base/byte_value.h"
#include "plugin/base/encoding.h"

class LaneCategory final : public ByteValue<AttrLaneCategory> {
 public:
  using ByteValue::ByteValue;

  uint8_t GetCategory() const override { return m_nValue; }
};

class LaneCategoryImpl final
    : public Encoding<LaneCategoryImpl, LaneCategory, FixedWidth<LaneCategory::kBits>> {
 public:
  static constexpr EncodingId kId{"LaneCategory", 0x03000000};
};
