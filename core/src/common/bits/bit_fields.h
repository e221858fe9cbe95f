// Bit fields at any position of a byte buffer, least significant bit first: bit k of a buffer is
// bit k % 8 of byte k / 8. The functions touch only the bytes of the field, and the caller vouches
// for those; BitCursor is the checked way to read.
#pragma once

#include <algorithm>
#include <cstdint>

#include "common/base/types.h"

constexpr uint32_t kMaxFieldBits = 32;

// A number whose low `nBits` bits, at most 32, are set.
constexpr uint32_t LowBitsMask(uint32_t nBits) {
  return static_cast<uint32_t>((uint64_t{1} << nBits) - 1);
}

// The number of bits up to the highest one that is set; 0 for 0.
constexpr uint32_t SignificantBits(uint64_t nValue) {
  return nValue == 0 ? 0 : 64 - __builtin_clzll(nValue);
}

// The field of `nBits` bits as a number. A wider field gives its first 32 bits.
inline uint32_t ReadBits(const BYTE* pSource, uint32_t nBitOffset, uint32_t nBits) {
  if (nBits == 0) return 0;
  nBits = std::min(nBits, kMaxFieldBits);
  const BYTE* pFirst = pSource + nBitOffset / kBitsPerByte;
  const uint32_t nShift = nBitOffset % kBitsPerByte;
  uint64_t nWindow = 0;
  for (uint32_t i = 0; i < BytesForBits(nShift + nBits); ++i) {
    nWindow |= uint64_t{pFirst[i]} << (i * kBitsPerByte);
  }
  return static_cast<uint32_t>(nWindow >> nShift) & LowBitsMask(nBits);
}

// Copies a field of any length to the start of `pTarget`, clearing the rest of its last byte.
// Always gives 1.
int ReadBits(BYTE* pTarget, const BYTE* pSource, uint32_t nBitOffset, uint32_t nBits);

// Stores the first `nBits` bits of `pSource` at a position of `pTarget`. The bits below the field
// stay and those above it in its last byte are cleared, so fields written in ascending order need
// no cleared buffer. Always gives 1.
int WriteBits(BYTE* pTarget, uint32_t nBitOffset, const BYTE* pSource, uint32_t nBits);
