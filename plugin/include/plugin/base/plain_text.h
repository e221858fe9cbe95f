// The bases of the encodings whose record is one text and a NUL, from the next byte boundary.
#pragma once

#include <string>

#include "common/stream/record_writer.h"
#include "plugin/base/encoding.h"
#include "plugin/base/value_text.h"

template <class Interface>
class PlainText : public EncodedValue<Interface> {
 public:
  using EncodedValue<Interface>::EncodedValue;

  bool FromKiv(const BYTE* pText, uint32_t nLength) override {
    const std::string_view text = KivText(pText, nLength);
    if (text.empty()) return false;
    m_strText = text;
    return true;
  }

  bool ToKiv(OutputStream* pOut) const override { return WriteEscapedKivText(pOut, m_strText); }

  // Refuses an empty text, and one with a NUL in it, which would not read back.
  int ToVesk(OutputStream* pOut) const final {
    RecordWriter out(pOut);
    out.Align();
    if (m_strText.empty() || HasNul(m_strText)) return -1;
    return out.TerminatedText(m_strText).BitsWritten();
  }

 protected:
  std::string m_strText;

 private:
  int Decode(RecordCursor& in) final {
    m_strText = in.TerminatedText();
    return in.BitsRead();
  }
};

class PlainTextEncoding : public ByteAligned {
 private:
  int Measure(RecordCursor& in) const final {
    in.TerminatedText();
    return in.BitsRead();
  }
};
