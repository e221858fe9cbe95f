// A road's type and the three letters of its country, in 32 bits.
#pragma once

#include "common/attr/road/attr_road_kind.h"
#include "plugin/base/encoding.h"

// Holds the decoded type and country, and hands out the country as a pointer into the value
// itself.
class AttrRoadTypeStd final : public EncodedValue<AttrRoadType> {
 public:
  static constexpr int kBits = 32;

  using EncodedValue::EncodedValue;

  uint8_t GetType() const override { return m_nType; }
  // A country that starts with NUL counts as absent and gives null, not an empty text.
  const char* GetCountry() const override { return m_szCountry[0] ? m_szCountry : nullptr; }

 private:
  int Decode(RecordCursor& in) override;

  static constexpr uint32_t kCountryLength = 3;

  uint8_t m_nType = 0;
  // The fourth character leaves room for the NUL.
  char m_szCountry[kCountryLength + 1] = {};
};

class RoadTypeImpl final
    : public Encoding<RoadTypeImpl, AttrRoadTypeStd, FixedWidth<AttrRoadTypeStd::kBits>> {
 public:
  static constexpr EncodingId kId{"RT", 0x03000000};
};
