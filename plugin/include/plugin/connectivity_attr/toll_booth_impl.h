// A road's toll booths.
#pragma once

#include "common/attr/road/attr_junction_records.h"
#include "plugin/base/aligned_list.h"
#include "plugin/base/blank_value.h"

// Keeps toll booth records in the shared aligned list, which takes this class as a template
// parameter and so can reach its static record reader and least record size.
class TollBooth final : public AlignedList<TollBooth, TBInfo, BlankValue<AttrTB>> {
 public:
  using AlignedList::AlignedList;

  uint32_t GetTBInfo(const TBInfo** ppRecords) const override {
    return HandOut(m_vRecords, ppRecords);
  }
  // Gives the count alone, without a pointer to pass.
  uint32_t GetTBInfo() const override { return Count(); }

  static constexpr uint32_t kMinRecordBytes = 6;
  static void ReadRecord(BitCursor& in, TBInfo* pRecord);
};

class TollBoothImpl final
    : public Encoding<TollBoothImpl, TollBooth, AlignedListEncoding<TollBooth>> {
 public:
  static constexpr EncodingId kId{"TB", 0x03000000};
};
