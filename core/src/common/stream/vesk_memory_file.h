// A file assembled in memory from byte and bit fields, and saved in one step. The cursor may stand
// inside a byte; that byte is part of the file only once ByteAlign has closed it, as every byte
// write does first. Used by one thread at a time.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>

#include "common/stream/byte_memory_block.h"
#include "common/stream/output_stream.h"

class VeskMemoryFile : public ByteMemoryBlock, public OutputStream {
 public:
  static constexpr int kBackward = -1;
  static constexpr int kForward = 1;

  // Reserves nBytes, 100 MiB at least, for a writer that moves the cursor ahead of its writes.
  bool Init(uint32_t nBytes);
  // Reserves room for nBytes after the cursor.
  bool Reserve(uint32_t nBytes);

  uint32_t ByteAlign() override;
  uint32_t WriteBytes(const void* pSrc, uint32_t nBytes) override;
  // Writes the NUL too, and counts it.
  int WriteString(const char* szText) override;
  uint32_t WriteBits(const void* pSrc, uint32_t nBits) override;
  void Clear() override {}
  void Close() override {}
  bool IsOpen() const override { return true; }

  // At the cursor: the low nBits (32 at most) of a value, and a little-endian word.
  bool WriteBitsData(uint32_t nValue, uint32_t nBits);
  bool WriteData(uint32_t nValue);

  // At a position, for patching. The cursor moves only when the write ends beyond it, and a write
  // that would end outside the reserved bytes is refused. A bit field clears the rest of its last
  // byte.
  bool WriteBitsData(uint32_t nPos, uint32_t nBit, const void* pSrc, uint32_t nBits);
  bool WriteData(uint32_t nPos, const void* pSrc, uint32_t nBytes);
  bool WriteData(uint32_t nPos, const char* szText);
  bool WriteData(uint32_t nPos, uint32_t nValue);

  // Pads with zeros to a multiple of the align mode.
  void Align();
  // Rounds down to 1, 2, 4 or 8 and returns the mode before.
  uint32_t SetAlignMode(uint32_t nMode);

  // The cursor stays inside the reserved bytes, and the file extends to wherever it has been.
  bool MoveCursor(uint32_t nBytes, int nDirection);
  bool SetCursor(uint32_t nPos, uint8_t nBit);
  bool SetCursor(const BYTE* pPosition);
  void ResetCursor();

  uint32_t GetCursorPos() const { return m_cursor.nPos; }
  uint32_t GetCursorBitPos() const { return m_cursor.nBit; }
  uint32_t GetPrevCursorPos() const { return m_previous.nPos; }
  uint32_t GetPrevCursorBitPos() const { return m_previous.nBit; }
  // Null while nothing is reserved there.
  BYTE* GetCursorPtr();

  // One more than the length of the file; 0 before the first write.
  uint32_t GetEOF() const { return m_nEndMark; }
  // The length of the file, whose bytes are at GetData().
  uint32_t GetDataLength() const { return m_nEndMark == 0 ? 0 : m_nEndMark - 1; }

  // Saves through strPath + ".tmp", so that a failure leaves an existing file whole.
  bool WriteToFile(const std::string& strPath) const;

 private:
  struct Cursor {
    uint32_t nPos = 0;
    uint32_t nBit = 0;
  };

  void MoveTo(Cursor target);
  void ExtendToCursor() { m_nEndMark = std::max(m_nEndMark, m_cursor.nPos + 1); }

  Cursor m_cursor;
  Cursor m_previous;
  uint32_t m_nAlignMode = 1;
  uint32_t m_nEndMark = 0;
};
