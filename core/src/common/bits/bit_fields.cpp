/*
 * Copies bit fields of any length to and from a byte-aligned buffer, reading up to 32 bits at a
 * time and writing whole bytes with the leftover bits carried along.
 */
#include "common/bits/bit_fields.h"

#include <cstring>

int ReadBits(BYTE* pTarget, const BYTE* pSource, uint32_t nBitOffset, uint32_t nBits) {
  pSource += nBitOffset / kBitsPerByte;
  const uint32_t nShift = nBitOffset % kBitsPerByte;
  while (nBits > 0) {
    const uint32_t nChunkBits = std::min(nBits, kMaxFieldBits);
    const uint32_t nChunkBytes = BytesForBits(nChunkBits);
    const uint32_t nChunk = ReadBits(pSource, nShift, nChunkBits);
    std::memcpy(pTarget, &nChunk, nChunkBytes);
    pTarget += nChunkBytes;
    // A full chunk is exactly four bytes, so the shift holds for the next one.
    pSource += nChunkBytes;
    nBits -= nChunkBits;
  }
  return 1;
}

int WriteBits(BYTE* pTarget, uint32_t nBitOffset, const BYTE* pSource, uint32_t nBits) {
  if (nBits == 0) return 1;
  pTarget += nBitOffset / kBitsPerByte;
  const uint32_t nShift = nBitOffset % kBitsPerByte;
  uint32_t nPending = *pTarget & LowBitsMask(nShift);
  for (; nBits >= kBitsPerByte; nBits -= kBitsPerByte) {
    nPending |= uint32_t{*pSource++} << nShift;
    *pTarget++ = static_cast<BYTE>(nPending);
    nPending >>= kBitsPerByte;
  }
  if (nBits > 0) nPending |= (*pSource & LowBitsMask(nBits)) << nShift;
  // With shift 3 and 10 bits, the loop stores one byte and 5 bits remain for another. When the
  // field ends on a byte boundary nothing is copied, so the next byte stays untouched.
  std::memcpy(pTarget, &nPending, BytesForBits(nShift + nBits));
  return 1;
}
