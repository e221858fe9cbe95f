// A road's direction of traffic and its through-traffic and HOV flags, in eight bits.
#pragma once

#include "common/attr/road/attr_traffic_rules.h"
#include "plugin/base/encoding.h"

// Keeps the three answers as separate members that Decode fills from one record, so the getters
// need no bit work.
class TrafficFlowStd final : public EncodedValue<AttrDF> {
 public:
  static constexpr int kBits = 8;

  using EncodedValue::EncodedValue;

  uint8_t GetDirection() const override { return m_nDirection; }
  bool IsThroughTraffic() const override { return m_bThroughTraffic; }
  bool IsHov() const override { return m_bHov; }

 private:
  int Decode(RecordCursor& in) override;

  // Until a record is decoded, the direction is 0 and both flags are false.
  uint8_t m_nDirection = 0;
  bool m_bThroughTraffic = false;
  bool m_bHov = false;
};

// Shares kBits with the value, so both agree on the width.
class TrafficFlowStdImpl final
    : public Encoding<TrafficFlowStdImpl, TrafficFlowStd, FixedWidth<TrafficFlowStd::kBits>> {
 public:
  static constexpr EncodingId kId{"DF", 0x03000100};
};
