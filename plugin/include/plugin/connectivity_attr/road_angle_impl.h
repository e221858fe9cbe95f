// A road's forward and backward angle, a byte each, in steps of two degrees.
#pragma once

#include "common/attr/road/attr_road_measures.h"
#include "plugin/base/encoding.h"

class RoadAngle final : public EncodedValue<AttrRoadAngle> {
 public:
  static constexpr int kBits = 16;

  using EncodedValue::EncodedValue;

  uint32_t GetForwardAngle() const override { return m_nForward; }
  uint32_t GetBackwardAngle() const override { return m_nBackward; }

 private:
  int Decode(RecordCursor& in) override;

  uint32_t m_nForward = 0;
  uint32_t m_nBackward = 0;
};

class RoadAngleImpl final
    : public Encoding<RoadAngleImpl, RoadAngle, FixedWidth<RoadAngle::kBits>> {
 public:
  static constexpr EncodingId kId{"RoadAngle", 0x03000000};
};
