// A road's lanes: a count and, unless a flag says that all lanes are ordinary ones, a word for
// each.
#pragma once

#include <vector>

#include "common/attr/road/attr_lanes.h"
#include "plugin/base/encoding.h"
#include "plugin/base/hand_out.h"

class LaneInfoStd final : public EncodedValue<AttrLaneInfo> {
 public:
  using EncodedValue::EncodedValue;

  int8_t LaneCount() const override { return m_nCount; }
  uint32_t GetLaneInformation(const LaneInformation** ppLanes) const override {
    return HandOut(m_vLanes, ppLanes);
  }
  uint32_t GetLaneDivider(const unsigned char** ppDividers) const override {
    return HandOut(m_vDividers, ppDividers);
  }

 private:
  int Decode(RecordCursor& in) override;

  int8_t m_nCount = -1;
  std::vector<LaneInformation> m_vLanes;
  std::vector<unsigned char> m_vDividers;
};

class LaneInfoStdImpl final : public Encoding<LaneInfoStdImpl, LaneInfoStd> {
 public:
  static constexpr EncodingId kId{"LaneInfo", 0x03000000};

 private:
  int Measure(RecordCursor& in) const override;
};
