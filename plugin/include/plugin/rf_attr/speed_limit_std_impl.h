// A road's posted speed limits: a count byte, then a speed and a direction byte for each.
#pragma once

#include <vector>

#include "common/attr/road/attr_traffic_rules.h"
#include "plugin/base/encoding.h"
#include "plugin/base/hand_out.h"

class SpeedLimitStd final : public EncodedValue<AttrSpeedLimit> {
 public:
  using EncodedValue::EncodedValue;

  uint32_t GetSpeedLimits(const SpeedLimit** ppLimits) const override {
    return HandOut(m_vLimits, ppLimits);
  }

 private:
  int Decode(RecordCursor& in) override;

  std::vector<SpeedLimit> m_vLimits;
};

class SpeedLimitStdImpl final : public Encoding<SpeedLimitStdImpl, SpeedLimitStd> {
 public:
  static constexpr EncodingId kId{"SpeedLimit", 0x03000000};

 private:
  int Measure(RecordCursor& in) const override;
};
