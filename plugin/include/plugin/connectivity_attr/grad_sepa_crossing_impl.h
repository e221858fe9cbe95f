// The crossings at which a road passes over or under others, with its level there.
#pragma once

#include "common/attr/road/attr_junction_records.h"
#include "plugin/base/aligned_list.h"

class GradSepaCrossing final : public AlignedList<GradSepaCrossing, GSInfo, EncodedValue<AttrGS>> {
 public:
  using AlignedList::AlignedList;

  uint32_t GetGSInfo(const GSInfo** ppRecords) const override {
    return HandOut(m_vRecords, ppRecords);
  }
  uint32_t GetGSInfo() const override { return Count(); }

  static constexpr uint32_t kCountBits = 8;
  static constexpr uint32_t kMinRecordBytes = 7;
  static void ReadRecord(BitCursor& in, GSInfo* pRecord);
};

class GradSepaCrossingImpl final : public Encoding<GradSepaCrossingImpl, GradSepaCrossing,
                                                   AlignedListEncoding<GradSepaCrossing>> {
 public:
  static constexpr EncodingId kId{"GS", 0x03000000};
};
