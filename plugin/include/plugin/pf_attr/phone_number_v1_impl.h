// Up to seven phone numbers. Stored from any bit: a 3-bit count, then for each number a 2-bit form
// and either a text with a 5-bit length or the VarUInt32 fields of "+(country)-(area)-local".
#pragma once

#include "plugin/base/encoding.h"
#include "plugin/pf_attr/phone_number_list.h"

class PhoneNumberV1 final : public PhoneNumberList {
 public:
  using PhoneNumberList::PhoneNumberList;

 private:
  int Decode(RecordCursor& in) override;
};

class PhoneNumberV1Impl final : public Encoding<PhoneNumberV1Impl, PhoneNumberV1> {
 public:
  static constexpr EncodingId kId{"PhoneNumber", 0x03010201};

 private:
  int Measure(RecordCursor& in) const override;
};
