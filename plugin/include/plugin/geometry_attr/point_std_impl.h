// A point in full, at any bit position.
#pragma once

#include "plugin/geometry_attr/point_value.h"

class PointStd final : public PointValue {
 public:
  using PointValue::PointValue;

  bool FromKiv(const BYTE* pText, uint32_t nLength) override;
  bool ToKiv(OutputStream* pOut) const override;
  int ToVesk(OutputStream* pOut) const override;

 private:
  int Decode(RecordCursor& in) override;
};

class PointStdImpl final
    : public Encoding<PointStdImpl, PointStd, FixedWidth<BinPoint::kStoredBits>> {
 public:
  static constexpr EncodingId kId{"Point", 0x03010000};
};
