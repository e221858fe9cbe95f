// The base of the values that are a single number of eight bits, written in decimal as text.
#pragma once

#include "common/stream/record_writer.h"
#include "plugin/base/encoded_value.h"
#include "plugin/base/value_text.h"

template <class Interface>
class ByteValue : public EncodedValue<Interface> {
 public:
  static constexpr int kBits = 8;

  using EncodedValue<Interface>::EncodedValue;

  // Keeps the low eight bits of the number.
  bool FromKiv(const BYTE* pText, uint32_t nLength) override {
    const std::string_view text = KivText(pText, nLength);
    if (text.empty()) return false;
    m_nValue = static_cast<uint8_t>(LeadingInteger(text));
    return true;
  }

  bool ToKiv(OutputStream* pOut) const override {
    return WriteKivText(pOut, std::to_string(m_nValue));
  }

  int ToVesk(OutputStream* pOut) const override {
    return RecordWriter(pOut).U8(m_nValue).BitsWritten();
  }

 protected:
  uint8_t m_nValue = 0;

 private:
  int Decode(RecordCursor& in) override {
    m_nValue = in.U8();
    return in.BitsRead();
  }
};
