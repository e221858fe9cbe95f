// The flag of a new road, in eight bits.
#pragma once

#include "common/attr/road/attr_road_kind.h"
#include "plugin/base/byte_value.h"
#include "plugin/base/encoding.h"

class NewRoad final : public ByteValue<AttrNewRoad> {
 public:
  using ByteValue::ByteValue;

  uint8_t GetFlag() const override { return m_nValue; }
};

class NewRoadImpl final : public Encoding<NewRoadImpl, NewRoad, FixedWidth<NewRoad::kBits>> {
 public:
  static constexpr EncodingId kId{"NewRoad", 0x03000000};
};
