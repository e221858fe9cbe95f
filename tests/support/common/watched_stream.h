// A stream that stands for a file: its bytes must be copied, reads are counted, and they can fail.
#pragma once

#include "support/common/memory_input_stream.h"

namespace test {

class WatchedStream : public MemoryInputStream {
 public:
  using MemoryInputStream::MemoryInputStream;

  bool IsPersistent() const override { return false; }
  bool Read(void* pDst, uint32_t nBytes, FilePosition nPos) override {
    ++m_nReads;
    return !m_bBroken && MemoryInputStream::Read(pDst, nBytes, nPos);
  }

  int m_nReads = 0;
  bool m_bBroken = false;
};

}  // namespace test
