#include "common/stream/vesk_memory_file.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>

#include "common/base/assertion.h"
#include "common/bits/bit_fields.h"
#include "common/bits/little_endian.h"
#include "io/file_writer.h"

namespace {

constexpr uint32_t kLeastInitialSize = 100 * 1024 * 1024;
constexpr uint32_t kWidestAlignment = 8;

bool WriteWholeFile(const std::string& strPath, const BYTE* pData, uint32_t nBytes) {
  VkFileWriter writer;
  return writer.Open(strPath.c_str(), /*bBinary=*/true, /*bAppend=*/false) &&
         writer.Write(pData, nBytes) == nBytes && writer.Flush() && writer.Close() == 0;
}

}  // namespace

bool VeskMemoryFile::Init(uint32_t nBytes) {
  if (nBytes > UINT32_MAX - (kWidestAlignment - 1)) return false;
  const uint32_t nRounded = (nBytes + kWidestAlignment - 1) / kWidestAlignment * kWidestAlignment;
  const uint32_t nSize = std::max(nRounded, kLeastInitialSize);
  if (nSize <= GetReservedSize()) return true;
  uint32_t nOffset = 0;
  return Resize(nSize) != 0 && Allocate(nSize - GetReservedSize(), nOffset);
}

bool VeskMemoryFile::Reserve(uint32_t nBytes) {
  // One byte more, for the cursor to stand on afterwards.
  const uint64_t nNeeded = uint64_t{m_cursor.nPos} + (m_cursor.nBit > 0) + nBytes + 1;
  if (nNeeded <= GetReservedSize()) return true;
  uint32_t nOffset = 0;
  return nNeeded <= UINT32_MAX &&
         Allocate(static_cast<uint32_t>(nNeeded - GetReservedSize()), nOffset);
}

uint32_t VeskMemoryFile::ByteAlign() {
  const uint32_t nUsedBits = m_cursor.nBit;
  if (nUsedBits == 0 || !Reserve(1)) return 0;
  GetData()[m_cursor.nPos] &= LowBitsMask(nUsedBits);
  MoveTo({m_cursor.nPos + 1, 0});
  return kBitsPerByte - nUsedBits;
}

uint32_t VeskMemoryFile::WriteBytes(const void* pSrc, uint32_t nBytes) {
  ByteAlign();
  return WriteData(m_cursor.nPos, pSrc, nBytes);
}

int VeskMemoryFile::WriteString(const char* szText) {
  if (szText == nullptr) return -1;
  const auto nBytes = static_cast<uint32_t>(std::strlen(szText) + 1);
  return WriteBytes(szText, nBytes) != 0 ? static_cast<int>(nBytes) : -1;
}

uint32_t VeskMemoryFile::WriteBits(const void* pSrc, uint32_t nBits) {
  return WriteBitsData(m_cursor.nPos, m_cursor.nBit, pSrc, nBits);
}

bool VeskMemoryFile::WriteBitsData(uint32_t nValue, uint32_t nBits) {
  BYTE field[sizeof nValue];
  StoreLittleEndian(field, nValue);
  return nBits <= kMaxFieldBits && WriteBits(field, nBits) != 0;
}

bool VeskMemoryFile::WriteData(uint32_t nValue) {
  ByteAlign();
  return WriteData(m_cursor.nPos, nValue);
}

bool VeskMemoryFile::WriteBitsData(uint32_t nPos, uint32_t nBit, const void* pSrc, uint32_t nBits) {
  if (nBits == 0) return true;
  if (pSrc == nullptr || nBit >= kBitsPerByte) return false;
  const uint64_t nEndBit = uint64_t{nBit} + nBits;
  const auto nBytes = static_cast<uint32_t>(BytesForBits(nEndBit));
  if (!Reserve(nBytes) || uint64_t{nPos} + nBytes > GetReservedSize()) return false;

  ::WriteBits(GetData() + nPos, nBit, static_cast<const BYTE*>(pSrc), nBits);
  const Cursor end{static_cast<uint32_t>(nPos + nEndBit / kBitsPerByte),
                   static_cast<uint32_t>(nEndBit % kBitsPerByte)};
  if (end.nPos > m_cursor.nPos) {
    MoveTo(end);
  } else if (end.nPos == m_cursor.nPos) {
    m_cursor.nBit = std::max(m_cursor.nBit, end.nBit);
    ExtendToCursor();
  }
  return true;
}

bool VeskMemoryFile::WriteData(uint32_t nPos, const void* pSrc, uint32_t nBytes) {
  if (pSrc == nullptr || nBytes == 0) return false;
  ByteAlign();
  if (!Reserve(nBytes) || uint64_t{nPos} + nBytes > GetReservedSize()) return false;
  std::memmove(GetData() + nPos, pSrc, nBytes);
  if (nPos + nBytes > m_cursor.nPos) MoveTo({nPos + nBytes, 0});
  return true;
}

bool VeskMemoryFile::WriteData(uint32_t nPos, const char* szText) {
  return szText != nullptr &&
         WriteData(nPos, szText, static_cast<uint32_t>(std::strlen(szText) + 1));
}

bool VeskMemoryFile::WriteData(uint32_t nPos, uint32_t nValue) {
  BYTE word[sizeof nValue];
  StoreLittleEndian(word, nValue);
  return WriteData(nPos, word, sizeof word);
}

void VeskMemoryFile::Align() {
  static constexpr BYTE kZeros[kWidestAlignment] = {};
  ByteAlign();
  const uint32_t nExcess = m_cursor.nPos % m_nAlignMode;
  if (nExcess > 0) WriteBytes(kZeros, m_nAlignMode - nExcess);
}

uint32_t VeskMemoryFile::SetAlignMode(uint32_t nMode) {
  const uint32_t nPrevious = m_nAlignMode;
  m_nAlignMode = kWidestAlignment;
  while (m_nAlignMode > std::max(nMode, 1u)) m_nAlignMode /= 2;
  return nPrevious;
}

bool VeskMemoryFile::MoveCursor(uint32_t nBytes, int nDirection) {
  ByteAlign();
  if (nDirection == kBackward && nBytes <= m_cursor.nPos) {
    MoveTo({m_cursor.nPos - nBytes, 0});
    return true;
  }
  return nDirection == kForward && nBytes <= UINT32_MAX - m_cursor.nPos &&
         SetCursor(m_cursor.nPos + nBytes, 0);
}

bool VeskMemoryFile::SetCursor(uint32_t nPos, uint8_t nBit) {
  if (nPos >= GetReservedSize() || nBit >= kBitsPerByte) return false;
  MoveTo({nPos, nBit});
  return true;
}

bool VeskMemoryFile::SetCursor(const BYTE* pPosition) {
  VESK_ASSERT(pPosition != nullptr);
  const std::less<const BYTE*> IsBefore;
  if (IsBefore(pPosition, GetData()) || !IsBefore(pPosition, GetData() + GetReservedSize())) {
    return false;
  }
  return SetCursor(static_cast<uint32_t>(pPosition - GetData()), 0);
}

void VeskMemoryFile::ResetCursor() {
  m_previous = m_cursor;
  m_cursor = {};
}

BYTE* VeskMemoryFile::GetCursorPtr() {
  return m_cursor.nPos < GetReservedSize() ? GetData() + m_cursor.nPos : nullptr;
}

bool VeskMemoryFile::WriteToFile(const std::string& strPath) const {
  // The bytes are gone when the block was released or cut after they were written.
  if (strPath.empty() || GetDataLength() > GetReservedSize()) return false;
  const std::string strTemporary = strPath + ".tmp";
  if (WriteWholeFile(strTemporary, GetData(), GetDataLength()) &&
      std::rename(strTemporary.c_str(), strPath.c_str()) == 0) {
    return true;
  }
  unlink(strTemporary.c_str());
  return false;
}

void VeskMemoryFile::MoveTo(Cursor target) {
  m_previous = m_cursor;
  m_cursor = target;
  ExtendToCursor();
}
