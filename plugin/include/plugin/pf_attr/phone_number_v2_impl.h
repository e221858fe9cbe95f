// Any number of phone numbers. Stored from any bit: the count, then for each number either packed
// digits, or a nibble of 15 and a VString.
//
// The common data is the count's width as an i32. With 0 every value has one number and no count;
// a negative width says that no feature has any.
#pragma once

#include "plugin/base/encoding.h"
#include "plugin/pf_attr/phone_number_list.h"

class PhoneNumberV2Impl;

class PhoneNumberV2 final : public PhoneNumberList {
 public:
  PhoneNumberV2(VeskReader* pReader, const PhoneNumberV2Impl& plugin)
      : PhoneNumberList(pReader), m_plugin(plugin) {}

  VESK_RESULT_CODE FromFeature(FeatureId) override { return VESK_OK; }

 private:
  int Decode(RecordCursor& in) override;

  const PhoneNumberV2Impl& m_plugin;
};

class PhoneNumberV2Impl final : public Encoding<PhoneNumberV2Impl, PhoneNumberV2> {
 public:
  static constexpr EncodingId kId{"PhoneNumber", 0x03020001};

  bool AddToCommonData(VeskReader* pReader, FeatureId id, AttrValue* pValue) override;
  // Gives 0 when the stream refuses.
  int WriteCommonData(OutputStream* pOut) override;

  bool HasNumbers() const { return m_nCountBits >= 0; }
  uint32_t ParseCount(BitCursor& in) const;

 private:
  int Measure(RecordCursor& in) const override;
  int Load(CommonDataReader& in) override;

  int32_t m_nCountBits = 0;
  int m_nLargestCount = 0;  // while a map is being written
};
