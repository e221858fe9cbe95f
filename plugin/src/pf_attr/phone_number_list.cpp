#include "plugin/pf_attr/phone_number_list.h"

#include <cstring>

#include "plugin/base/hand_out.h"
#include "utility/text/geocode_string_utils.h"

namespace {

constexpr uint32_t kNibbleBits = 4;
constexpr uint32_t kEndNibble = 0xF;
constexpr size_t kPackedBytes = 5;

}  // namespace

bool IsUnsignedNumeric(const char* szText) {
  return szText && (!*szText || GeocodeStringUtils::IsStringAllNumber(szText));
}

void ParsePackedDigits(BitCursor& in, std::string* pNumber) {
  BYTE packed[kPackedBytes] = {};
  in.CopyBits(packed, sizeof packed * kBitsPerByte);
  if (!pNumber) return;
  pNumber->clear();
  for (const uint32_t nPair : packed) {
    for (const uint32_t nDigit : {nPair >> kNibbleBits, nPair & LowBitsMask(kNibbleBits)}) {
      if (nDigit == kEndNibble) return;
      *pNumber += static_cast<char>('0' + nDigit);
    }
  }
}

void ParsePhoneText(BitCursor& in, uint32_t nBytes, std::string* pNumber) {
  if (!pNumber) {
    in.Skip(uint64_t{nBytes} * kBitsPerByte);
    return;
  }
  pNumber->assign(nBytes, '\0');
  in.CopyBits(pNumber->data(), uint64_t{nBytes} * kBitsPerByte);
  pNumber->resize(std::strlen(pNumber->c_str()));
}

int PhoneNumberList::DecodeNumbers(BitCursor& in, uint32_t nCount, NumberParser parse) {
  m_vNumbers.resize(nCount);
  m_vTexts.clear();
  for (std::string& strNumber : m_vNumbers) {
    parse(in, &strNumber);
    m_vTexts.push_back(strNumber.c_str());
  }
  return in.BitsRead();
}

int PhoneNumberList::GetPhoneNumber(const char* const** ppNumbers) const {
  return HandOut(m_vTexts, ppNumbers);
}
