// The stored form of a canonical Huffman table: a header, one lookup row for each code length, one
// value pointer for each code and a closing one, the values in code order, and 1 to 4 bytes of
// padding. Positions count bytes from the start of the stream.
//
// In a record a code is stored most significant bit first, unlike the fields around it.
#pragma once

#include <cstdint>

constexpr uint32_t kMaxHuffmanCodeBits = 32;
constexpr uint32_t kHuffmanPointerBytes = sizeof(uint32_t);

struct HuffmanStreamHeader {
  uint32_t nDataSize;
  uint32_t nReserved;
  uint32_t nLookupRowCount;
  uint32_t nLookupTablePos;
  uint32_t nValuePointerCount;
  uint32_t nValuePointerPos;
  uint32_t nValuePos;
  uint32_t nCatchAllPointerPos;  // 0 when there is no catch-all value
};
static_assert(sizeof(HuffmanStreamHeader) == 32);

// The codes of one length, which are consecutive numbers and own consecutive value pointers.
struct HuffmanLookupTableRow {
  static constexpr uint32_t kPositionBits = 26;

  uint32_t firstCode;  // aligned to the top bit
  uint32_t valuePointerPos : kPositionBits;
  uint32_t codeLength : 32 - kPositionBits;
};
static_assert(sizeof(HuffmanLookupTableRow) == 8);

// Turns 32 bits in record order into a code aligned to the top bit, and back.
constexpr uint32_t ReverseCodeBits(uint32_t nBits) {
  nBits = (nBits & 0x55555555) << 1 | (nBits >> 1 & 0x55555555);
  nBits = (nBits & 0x33333333) << 2 | (nBits >> 2 & 0x33333333);
  nBits = (nBits & 0x0F0F0F0F) << 4 | (nBits >> 4 & 0x0F0F0F0F);
  return __builtin_bswap32(nBits);
}
