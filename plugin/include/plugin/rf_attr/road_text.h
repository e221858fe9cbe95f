// The bases of the encodings that store one NUL-terminated text from a byte boundary.
#pragma once

#include <string>

#include "common/stream/record_writer.h"
#include "plugin/base/encoding.h"

template <class Interface>
class RoadText : public EncodedValue<Interface> {
 public:
  using EncodedValue<Interface>::EncodedValue;

  // An empty text is not written.
  int ToVesk(OutputStream* pOut) const final {
    return m_strText.empty() ? -1 : RecordWriter(pOut).TerminatedText(m_strText).BitsWritten();
  }

 protected:
  // Up to the first NUL, which would end the stored form early.
  void SetText(std::string_view text) { m_strText = text.substr(0, text.find('\0')); }
  const std::string& Text() const { return m_strText; }

 private:
  int Decode(RecordCursor& in) final {
    m_strText = in.TerminatedText();
    return in.BitsRead();
  }

  std::string m_strText;
};

class RoadTextEncoding : public ByteAligned {
 private:
  int Measure(RecordCursor& in) const final {
    in.TerminatedText();
    return in.BitsRead();
  }
};
