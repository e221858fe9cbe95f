// The lanes that connect at a road's junctions, stored as text.
#pragma once

#include "common/attr/road/attr_junction_records.h"
#include "plugin/base/aligned_list.h"
#include "plugin/base/blank_value.h"

class LaneConnectivity final : public AlignedList<LaneConnectivity, LCInfo, BlankValue<AttrLC>> {
 public:
  using AlignedList::AlignedList;

  uint32_t GetLCInfo(const LCInfo** ppRecords) const override {
    return HandOut(m_vRecords, ppRecords);
  }
  uint32_t GetLCInfo() const override { return Count(); }

  static constexpr uint32_t kMinRecordBytes = 7;
  static void ReadRecord(BitCursor& in, LCInfo* pRecord);
};

class LaneConnectivityImpl final : public Encoding<LaneConnectivityImpl, LaneConnectivity,
                                                   AlignedListEncoding<LaneConnectivity>> {
 public:
  static constexpr EncodingId kId{"LaneConnectivity", 0x03000000};
};
