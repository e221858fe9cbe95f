// What the encodings of phone numbers share.
#pragma once

#include <string>
#include <vector>

#include "common/attr/poi/attr_phone_number.h"
#include "plugin/base/encoded_value.h"

// Whether there is a text and it holds nothing but digits, if anything.
bool IsUnsignedNumeric(const char* szText);

// The parsers of one number measure when `pNumber` is null, and otherwise replace it.

// Five bytes of two digits each, the high nibble first. A nibble of 15 ends the number early.
void ParsePackedDigits(BitCursor& in, std::string* pNumber);
// A text of `nBytes` bytes, which a NUL ends early.
void ParsePhoneText(BitCursor& in, uint32_t nBytes, std::string* pNumber);

class PhoneNumberList : public EncodedValue<AttrPhoneNumber> {
 public:
  using EncodedValue::EncodedValue;
  PhoneNumberList(const PhoneNumberList&) = delete;
  PhoneNumberList& operator=(const PhoneNumberList&) = delete;

  int GetPhoneNumber(const char* const** ppNumbers) const final;

 protected:
  using NumberParser = void (*)(BitCursor& in, std::string* pNumber);

  // Replaces the list, and gives `in.BitsRead()`.
  int DecodeNumbers(BitCursor& in, uint32_t nCount, NumberParser parse);

 private:
  std::vector<std::string> m_vNumbers;
  std::vector<const char*> m_vTexts;  // of m_vNumbers
};
