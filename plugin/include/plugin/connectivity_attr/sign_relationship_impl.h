// Sign relationships, each with five NUL-terminated texts.
#pragma once

#include "common/attr/road/attr_signs.h"
#include "plugin/base/aligned_list.h"

class SignRelationship final : public AlignedList<SignRelationship, SRInfo, EncodedValue<AttrSR>> {
 public:
  using AlignedList::AlignedList;

  uint32_t GetSRInfo(const SRInfo** ppRecords) const override {
    return HandOut(m_vRecords, ppRecords);
  }

  static constexpr uint32_t kMinRecordBytes = 10;
  static void ReadRecord(BitCursor& in, SRInfo* pRecord);
};

class SignRelationshipImpl final : public Encoding<SignRelationshipImpl, SignRelationship,
                                                   AlignedListEncoding<SignRelationship>> {
 public:
  static constexpr EncodingId kId{"SR", 0x03000000};
};
