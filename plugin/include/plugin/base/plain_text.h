// The bases of the encodings whose record is one text and a NUL, from the next byte boundary.
#pragma once

#include <string>

#include "common/stream/record_writer.h"
#include "plugin/base/encoding.h"
#include "plugin/base/value_text.h"

// What a refused ToVesk leaves in the stream: some encodings align it first, as they always have.
enum class RefusedWrite { kAligns, kWritesNothing };

template <class Interface, RefusedWrite eRefused>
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
    const bool bRefused = m_strText.empty() || HasNul(m_strText);
    if (bRefused && eRefused == RefusedWrite::kWritesNothing) return -1;
    RecordWriter out(pOut);
    out.Align();
    return bRefused ? -1 : out.TerminatedText(m_strText).BitsWritten();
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
