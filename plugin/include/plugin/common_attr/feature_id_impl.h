// A feature id in full: 16 bits of set id and 32 of index, from any bit position.
#pragma once

#include "common/attr/basic/attr_feature_id.h"
#include "plugin/base/encoding.h"

// What the encodings of a single id share.
class FeatureIdValue : public EncodedValue<AttrFeatureId> {
 public:
  using EncodedValue::EncodedValue;

  FeatureId GetFeatureId() const final { return m_id; }
  bool ToKiv(OutputStream* pOut) const final;

 protected:
  FeatureId m_id;
};

class VeskFeatId final : public FeatureIdValue {
 public:
  using FeatureIdValue::FeatureIdValue;

  bool FromKiv(const BYTE* pText, uint32_t nLength) override;
  int ToVesk(OutputStream* pOut) const override;

 private:
  int Decode(RecordCursor& in) override;
};

class VeskFeatIdImpl final
    : public Encoding<VeskFeatIdImpl, VeskFeatId, FixedWidth<FeatureId::kStoredBits>> {
 public:
  static constexpr EncodingId kId{"FeatureId", 0x03000000};
};
