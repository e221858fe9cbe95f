// A point to about two metres: two bytes that count steps east and north from the rounded lower
// corner of the feature's quad cell.
#pragma once

#include "plugin/geometry_attr/point_value.h"

class PointV1 final : public PointValue {
 public:
  static constexpr int kStoredBits = 16;
  static constexpr int32_t kUnitsPerStep = 20;

  using PointValue::PointValue;

  // Moves the corners to multiples of ten, by a division that truncates toward zero.
  static BinRectangle RoundQuadCell(const BinRectangle& cell);

  // The encoding has no writer: this computes no offsets, and ToVesk writes no bits.
  static int GenPointDelta() { return 1; }
  int ToVesk(OutputStream*) const override { return 0; }

  // Takes over the feature's own position.
  VESK_RESULT_CODE FromFeature(FeatureId id) override;

 private:
  int Decode(RecordCursor& in) override;
};

class PointV1Impl final
    : public Encoding<PointV1Impl, PointV1, CellPointEncoding<FixedWidth<PointV1::kStoredBits>>> {
 public:
  static constexpr EncodingId kId{"Point", 0x03020000};
};
