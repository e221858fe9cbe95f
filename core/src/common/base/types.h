// The smallest words of the shared vocabulary.
#pragma once

#include <cstddef>
#include <cstdint>

using BYTE = uint8_t;

// A byte offset from the start of a map file. Nothing is stored at 0, so 0 also means "none".
using FilePosition = uint32_t;

constexpr uint32_t kBitsPerByte = 8;

// The number of bytes that hold `nBits` bits.
template <class Count>
constexpr Count BytesForBits(Count nBits) {
  return nBits / kBitsPerByte + (nBits % kBitsPerByte != 0);
}
