// A point as two signed variable-length numbers that count steps east and north from the lower
// corner of the feature's quad cell.
#pragma once

#include "plugin/geometry_attr/point_value.h"

class PointV2 final : public PointValue {
 public:
  static constexpr int64_t kUnitsPerStep = 2;

  using PointValue::PointValue;

 private:
  int Decode(RecordCursor& in) override;
};

class PointV2Impl final : public Encoding<PointV2Impl, PointV2, CellPointEncoding<EncodingBase>> {
 public:
  static constexpr EncodingId kId{"Point", 0x03000001};

 private:
  int Measure(RecordCursor& in) const override;
};
