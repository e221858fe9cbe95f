// What the decoders' operations on plain pointers have in common. Each of them wraps the
// operation that reads from a BitCursor.
#pragma once

#include "common/bits/bit_cursor.h"

// The width that the group and feature-id codecs report for a value that they cannot code.
constexpr size_t kUncodableBits = 128;

// A cursor over the bytes before `pEnd`. Without an end the caller vouches for a whole code.
inline BitCursor CodeCursor(const BYTE* pData, size_t nBitOffset, const BYTE* pEnd) {
  if (!pData || (pEnd && pEnd < pData) || nBitOffset > UINT32_MAX) return {};
  const auto nOffset = static_cast<uint32_t>(nBitOffset);
  return pEnd ? BitCursor(pData, pEnd - pData, nOffset) : BitCursor::Unbounded(pData, nOffset);
}

// A cursor over the bytes before `pEnd`; without an end, one that has failed. For the codecs whose
// stored lengths can only be checked against the end of the data.
inline BitCursor EndedCodeCursor(const BYTE* pData, size_t nBitOffset, const BYTE* pEnd) {
  return pEnd ? CodeCursor(pData, nBitOffset, pEnd) : BitCursor();
}

inline size_t BitsReadOr(const BitCursor& in, size_t nOnFailure) {
  return in.Ok() ? static_cast<size_t>(in.BitsRead()) : nOnFailure;
}
