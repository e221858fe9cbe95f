// The junction views of a road, each with its named items.
#pragma once

#include "common/attr/road/attr_junction_records.h"
#include "plugin/base/aligned_list.h"
#include "plugin/base/blank_value.h"

class JunctionView final : public AlignedList<JunctionView, JunctionViewInfo, BlankValue<AttrJV>> {
 public:
  using AlignedList::AlignedList;

  uint32_t GetJVInfo(const JunctionViewInfo** ppRecords) const override {
    return HandOut(m_vRecords, ppRecords);
  }
  uint32_t GetJVInfo() const override { return Count(); }

  static constexpr uint32_t kMinRecordBytes = 15;
  static void ReadRecord(BitCursor& in, JunctionViewInfo* pRecord);
};

class JunctionViewImpl final
    : public Encoding<JunctionViewImpl, JunctionView, AlignedListEncoding<JunctionView>> {
 public:
  static constexpr EncodingId kId{"JV", 0x03000001};
};
