// The stored bytes of one index block: a copy of its own, or a view of bytes that someone else
// keeps. A copy's memory is reused for the next block.
#pragma once

#include <vector>

#include "common/base/types.h"

class InputStream;

// Whether there is a stream and its file holds all of these bytes.
bool LiesInFile(const InputStream* pStream, uint64_t nOffset, uint64_t nSize);

class BlockBytes {
 public:
  BlockBytes() = default;
  BlockBytes(const BlockBytes&) = delete;
  BlockBytes& operator=(const BlockBytes&) = delete;

  // Views the bytes of a persistent stream and copies those of any other. A failure leaves none.
  bool Read(InputStream* pStream, FilePosition nOffset, uint32_t nSize);

  void Own(std::vector<BYTE> vBytes);
  void Borrow(const BYTE* pBytes, uint32_t nSize) {
    m_pData = pBytes;
    m_nSize = pBytes ? nSize : 0;
  }
  void Clear() { Borrow(nullptr, 0); }

  const BYTE* Data() const { return m_pData; }
  uint32_t Size() const { return m_nSize; }

 private:
  std::vector<BYTE> m_vOwned;
  const BYTE* m_pData = nullptr;
  uint32_t m_nSize = 0;
};
