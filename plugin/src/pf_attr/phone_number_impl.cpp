#include "plugin/pf_attr/phone_number_impl.h"

#include "plugin/base/hand_out.h"
#include "plugin/pf_attr/phone_number_list.h"

namespace {

constexpr uint32_t kTextMark = 0xC0;

void ParseNumber(BitCursor& in, std::string* pNumber) {
  in.Align();
  if (BitCursor(in).U8() < kTextMark) {
    ParsePackedDigits(in, pNumber);
  } else if (const uint32_t nFieldBytes = in.U8() - kTextMark; nFieldBytes == 0) {
    in.Fail();
  } else {
    ParsePhoneText(in, nFieldBytes - 1, pNumber);
  }
}

}  // namespace

int PhoneNumberImpl::Measure(RecordCursor& in) const {
  ParseNumber(in, nullptr);
  return in.BitsRead();
}

int PhoneNumber::Decode(RecordCursor& in) {
  ParseNumber(in, &m_strNumber);
  m_szNumber = m_strNumber.c_str();
  return in.BitsRead();
}

int PhoneNumber::GetPhoneNumber(const char* const** ppNumbers) const {
  return HandOut(&m_szNumber, 1, ppNumbers);
}
