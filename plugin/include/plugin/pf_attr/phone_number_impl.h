// Exactly one phone number, stored from the next byte boundary. A first byte with both top bits set
// holds the size of a field of text, itself included; any other is the first of the packed digits.
#pragma once

#include <string>

#include "common/attr/poi/attr_phone_number.h"
#include "plugin/base/encoding.h"

class PhoneNumber final : public EncodedValue<AttrPhoneNumber> {
 public:
  using EncodedValue::EncodedValue;
  PhoneNumber(const PhoneNumber&) = delete;
  PhoneNumber& operator=(const PhoneNumber&) = delete;

  int GetPhoneNumber(const char* const** ppNumbers) const override;

 private:
  int Decode(RecordCursor& in) override;

  std::string m_strNumber;
  const char* m_szNumber = "";  // the list of one that is handed out
};

class PhoneNumberImpl final : public Encoding<PhoneNumberImpl, PhoneNumber, ByteAligned> {
 public:
  static constexpr EncodingId kId{"PhoneNumber", 0x03000100};

 private:
  int Measure(RecordCursor& in) const override;
};
