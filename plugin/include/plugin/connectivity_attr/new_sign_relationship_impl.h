// Signposts, each with five counted lists of NUL-terminated texts.
#pragma once

#include "common/attr/road/attr_signs.h"
#include "plugin/base/aligned_list.h"

class NewSignRelationship final
    : public AlignedList<NewSignRelationship, SPInfo, EncodedValue<AttrSP>> {
 public:
  using AlignedList::AlignedList;

  uint32_t GetSPInfo(const SPInfo** ppRecords) const override {
    return HandOut(m_vRecords, ppRecords);
  }

  static constexpr uint32_t kCountBits = 8;
  static constexpr uint32_t kMinRecordBytes = 10;
  static void ReadRecord(BitCursor& in, SPInfo* pRecord);
};

class NewSignRelationshipImpl final : public Encoding<NewSignRelationshipImpl, NewSignRelationship,
                                                      AlignedListEncoding<NewSignRelationship>> {
 public:
  static constexpr EncodingId kId{"SP", 0x01000000};
};
