// A road's sub-type, in eight bits.
#pragma once

#include "common/attr/road/attr_road_kind.h"
#include "plugin/base/byte_value.h"
#include "plugin/base/encoding.h"

// Hands out the stored byte as it is, without checking that it is a known sub-type, and takes the
// width of the encoding from the value class.
class AttrRoadSubTypeStd final : public ByteValue<AttrRoadSubType> {
 public:
  using ByteValue::ByteValue;

  uint8_t GetType() const override { return m_nValue; }
};

class RoadSubTypeStdImpl final : public Encoding<RoadSubTypeStdImpl, AttrRoadSubTypeStd,
                                                 FixedWidth<AttrRoadSubTypeStd::kBits>> {
 public:
  static constexpr EncodingId kId{"RST", 0x03000000};
};
