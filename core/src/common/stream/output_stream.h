// Where values write themselves: as text (TextOutputStream) or in stored form (VeskMemoryFile).
// A stream belongs to its creator and is used by one thread at a time.
#pragma once

#include <cstdint>

#include "common/base/types.h"

class OutputStream {
 public:
  virtual ~OutputStream() = default;

  // Moves on to the next byte boundary and returns the number of bits skipped.
  virtual uint32_t ByteAlign() = 0;
  // Appends at the next byte boundary. Non-zero on success; writing nothing is a failure.
  virtual uint32_t WriteBytes(const void* pSrc, uint32_t nBytes) = 0;
  // The number of bytes appended; negative on failure.
  virtual int WriteString(const char* szText) = 0;
  // Appends a field, least significant bit first. Non-zero on success.
  virtual uint32_t WriteBits(const void* pSrc, uint32_t nBits) = 0;

  virtual void Clear() = 0;
  virtual void Close() = 0;
  virtual bool IsOpen() const = 0;
};
