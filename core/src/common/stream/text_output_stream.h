// Collects the text form of values in a string, without NULs between the texts. It takes no binary
// data. Used by one thread at a time.
#pragma once

#include <string>

#include "common/stream/output_stream.h"

class TextOutputStream : public OutputStream {
 public:
  const std::string& GetText() const { return m_strText; }

  // Cuts the text, or pads it with NULs.
  bool Resize(uint32_t nLength) {
    m_strText.resize(nLength);
    return true;
  }

  int WriteString(const char* szText) override {
    const size_t nBefore = m_strText.size();
    if (szText != nullptr) m_strText += szText;
    return static_cast<int>(m_strText.size() - nBefore);
  }

  uint32_t ByteAlign() override { return 0; }
  uint32_t WriteBytes(const void*, uint32_t) override { return 0; }
  uint32_t WriteBits(const void*, uint32_t) override { return 0; }
  void Clear() override { m_strText.clear(); }
  void Close() override { m_strText.clear(); }
  bool IsOpen() const override { return true; }

 private:
  std::string m_strText;
};
