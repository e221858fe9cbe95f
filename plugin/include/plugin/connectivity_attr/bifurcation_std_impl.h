// The forks in which a road takes part.
#pragma once

#include "common/attr/road/attr_junction_records.h"
#include "plugin/base/aligned_list.h"
#include "plugin/base/blank_value.h"

class BifurcationType final : public AlignedList<BifurcationType, BFInfo, BlankValue<AttrBF>> {
 public:
  using AlignedList::AlignedList;

  uint32_t GetBFInfo(const BFInfo** ppRecords) const override {
    return HandOut(m_vRecords, ppRecords);
  }
  uint32_t GetBFInfo() const override { return Count(); }

  static constexpr uint32_t kMinRecordBytes = 15;
  static void ReadRecord(BitCursor& in, BFInfo* pRecord);
};

class BifurcationStdImpl final
    : public Encoding<BifurcationStdImpl, BifurcationType, AlignedListEncoding<BifurcationType>> {
 public:
  static constexpr EncodingId kId{"BF", 0x03000000};
};
