// The side on which a shortcut is driven, in 32 bits.
#pragma once

#include "common/attr/road/attr_traffic_rules.h"
#include "plugin/base/encoding.h"

class DriveSide final : public EncodedValue<AttrDriveSide> {
 public:
  static constexpr int kBits = 32;

  using EncodedValue::EncodedValue;

  uint32_t GetDriveSideFlag() const override { return m_nFlag; }

 private:
  int Decode(RecordCursor& in) override {
    m_nFlag = in.Bits(kBits);
    return in.BitsRead();
  }

  uint32_t m_nFlag = 0;
};

class DriveSideImpl final : public Encoding<DriveSideImpl, DriveSide> {
 public:
  static constexpr EncodingId kId{"DriveSide", 0x03000000};

 private:
  // Unlike other fixed widths, this one is only given for a value that is there.
  int Measure(RecordCursor& in) const override {
    return in.Skip(DriveSide::kBits) ? in.BitsRead() : -1;
  }
};
