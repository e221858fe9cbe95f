/*
 * Hands out bytes in place or copies bits out, after Skip has checked the bounds.
 */
#include "common/bits/bit_cursor.h"

const BYTE* BitCursor::AlignedBytes(uint32_t nBytes) {
  Align();
  const uint32_t nFirst = m_nPosition / kBitsPerByte;
  // In 32-bit arithmetic, 2^29 bytes would wrap to 0 bits.
  return Skip(uint64_t{nBytes} * kBitsPerByte) ? m_pData + nFirst : nullptr;
}

std::string_view BitCursor::AlignedText(uint32_t nBytes) {
  const BYTE* pText = AlignedBytes(nBytes);
  if (!pText) return {};
  return {reinterpret_cast<const char*>(pText), nBytes};
}

std::string_view BitCursor::TerminatedText() {
  Align();
  const uint32_t nFirst = m_nPosition / kBitsPerByte;
  const uint32_t nRoom = BitsLeft() / kBitsPerByte;
  uint32_t nLength = 0;
  while (nLength < nRoom && m_pData[nFirst + nLength] != 0) ++nLength;
  // Counting the NUL makes unterminated text fail: with 5 bytes left it asks for 6.
  return AlignedText(nLength + 1).substr(0, nLength);
}

bool BitCursor::CopyBits(void* pTarget, uint64_t nBits) {
  const uint32_t nFirst = m_nPosition;
  if (!Skip(nBits)) return false;
  // Skip has succeeded, so nBits fits 32 bits.
  ReadBits(static_cast<BYTE*>(pTarget), m_pData, nFirst, static_cast<uint32_t>(nBits));
  return true;
}
