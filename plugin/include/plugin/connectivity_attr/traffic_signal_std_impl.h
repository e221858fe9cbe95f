// A road's traffic signals.
#pragma once

#include "common/attr/road/attr_junction_records.h"
#include "plugin/base/aligned_list.h"
#include "plugin/base/blank_value.h"

// Keeps traffic signal records in the shared aligned list and supplies their reader and least size
// as statics, so both are bound at compile time and not through virtual calls.
class TrafficSignal final : public AlignedList<TrafficSignal, TSInfo, BlankValue<AttrTS>> {
 public:
  using AlignedList::AlignedList;

  uint32_t GetTSInfo(const TSInfo** ppRecords) const override {
    return HandOut(m_vRecords, ppRecords);
  }
  uint32_t GetTSInfo() const override { return Count(); }

  // Counts stored bytes, not the size of TSInfo in memory.
  static constexpr uint32_t kMinRecordBytes = 15;
  static void ReadRecord(BitCursor& in, TSInfo* pRecord);
};

class TrafficSignalStdImpl final
    : public Encoding<TrafficSignalStdImpl, TrafficSignal, AlignedListEncoding<TrafficSignal>> {
 public:
  static constexpr EncodingId kId{"TS", 0x03000000};
};
