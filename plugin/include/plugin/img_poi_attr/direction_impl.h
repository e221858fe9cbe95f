// A list of directions, stored from the next byte boundary: their number and each of them, all in
// sixteen bits.
#pragma once

#include <vector>

#include "common/attr/display/attr_direction.h"
#include "plugin/base/encoding.h"

class Direction final : public EncodedValue<AttrDirection> {
 public:
  static constexpr uint16_t kMaxDirection = 4095;

  using EncodedValue::EncodedValue;

  uint32_t GetDirection(const uint16_t** ppValues) const override;

 private:
  int Decode(RecordCursor& in) override;

  std::vector<uint16_t> m_vDirections;
};

class DirectionImpl final : public Encoding<DirectionImpl, Direction, ByteAligned> {
 public:
  static constexpr EncodingId kId{"Direction", 0x03000100};

 private:
  int Measure(RecordCursor& in) const override;
};
