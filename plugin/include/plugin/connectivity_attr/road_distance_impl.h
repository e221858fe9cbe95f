// A length in metres, in 32 bits.
#pragma once

#include "common/attr/road/attr_road_measures.h"
#include "plugin/base/encoding.h"

class RoadDistance final : public EncodedValue<AttrRoadDistance> {
 public:
  static constexpr int kBits = 32;

  using EncodedValue::EncodedValue;

  uint32_t GetDistance() const override { return m_nMetres; }

  // Refuses 0.
  bool FromKiv(const BYTE* pText, uint32_t nLength) override;
  bool ToKiv(OutputStream* pOut) const override;
  int ToVesk(OutputStream* pOut) const override;
  // The length of the feature's shape, rounded, and at least 1.
  VESK_RESULT_CODE FromFeature(FeatureId id) override;

 private:
  int Decode(RecordCursor& in) override;

  uint32_t m_nMetres = 0;
};

class RoadDistanceImpl final
    : public Encoding<RoadDistanceImpl, RoadDistance, FixedWidth<RoadDistance::kBits>> {
 public:
  static constexpr EncodingId kId{"RoadDistance", 0x03000000};
};
