// The turn restrictions in which a road takes part, each with its attribute bytes.
#pragma once

#include "common/attr/road/attr_junction_records.h"
#include "plugin/base/aligned_list.h"

class ConnectType final : public AlignedList<ConnectType, CTInfo, EncodedValue<AttrCT>> {
 public:
  using AlignedList::AlignedList;

  uint32_t GetCTInfo(const CTInfo** ppRecords) const override {
    return HandOut(m_vRecords, ppRecords);
  }
  uint32_t GetCTInfo() const override { return Count(); }

  static constexpr uint32_t kMinRecordBytes = 11;
  static void ReadRecord(BitCursor& in, CTInfo* pRecord);
};

class ConnectTypeImpl final
    : public Encoding<ConnectTypeImpl, ConnectType, AlignedListEncoding<ConnectType>> {
 public:
  static constexpr EncodingId kId{"CT", 0x03000000};
};
