// An open stream over bytes in memory, for tests that need no file.
#pragma once

#include <cstring>
#include <utility>

#include "common/stream/cached_input_stream.h"
#include "support/common/bytes.h"

namespace test {

class MemoryInputStream : public CachedInputStream {
 public:
  explicit MemoryInputStream(Bytes bytes) : m_bytes(std::move(bytes)) {
    m_nFileSize = static_cast<uint32_t>(m_bytes.size());
  }

  bool IsOpen() const override { return true; }

  const BYTE* ReadBuf(FilePosition nPos, uint32_t nBytes) override {
    return HasRange(nPos, nBytes) ? m_bytes.data() + nPos : nullptr;
  }

  using CachedInputStream::ReadString;
  const char* ReadString(FilePosition nPos) override {
    if (nPos >= m_nFileSize || !std::memchr(&m_bytes[nPos], 0, m_nFileSize - nPos)) return nullptr;
    return reinterpret_cast<const char*>(&m_bytes[nPos]);
  }

 protected:
  VESK_RESULT_CODE OpenStream(const std::string&) override { return VESK_NOT_SUPPORTED; }
  void CloseStream() override {}

 private:
  Bytes m_bytes;
};

}  // namespace test
