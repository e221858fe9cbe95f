// The shortcut that covers an edge, in full, and a status byte, from any bit position.
#pragma once

#include "common/attr/road/attr_road_links.h"
#include "plugin/base/encoding.h"

class UpLinks final : public EncodedValue<AttrUpLink> {
 public:
  static constexpr int kBits = FeatureId::kStoredBits + kBitsPerByte;

  using EncodedValue::EncodedValue;

  FeatureId GetEdgeId() const override { return m_id; }
  uint8_t GetStatus() const override { return m_nStatus; }

  bool FromKiv(const BYTE* pText, uint32_t nLength) override;
  bool ToKiv(OutputStream* pOut) const override;
  int ToVesk(OutputStream* pOut) const override;

 private:
  int Decode(RecordCursor& in) override;

  FeatureId m_id;
  uint8_t m_nStatus = 0;
};

class UpLinksImpl final : public Encoding<UpLinksImpl, UpLinks, FixedWidth<UpLinks::kBits>> {
 public:
  static constexpr EncodingId kId{"UpLinks", 0x03000000};
};
