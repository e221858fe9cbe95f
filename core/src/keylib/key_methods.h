// Key arithmetic for both key widths. Everything wraps around at the width of the key. The trees
// compute with `keys64bit`.

#pragma once

#include <cstdint>
#include <limits>

#include "keylib/key_types.h"

namespace KeyLib {

// Room for the longest key in decimal and its terminator.
constexpr int kKeyTextSize = 21;

void toAscii64(uint64_t nValue, char (&szText)[kKeyTextSize]);

template <class Word>
struct KeyMethods {
  static constexpr int kBits = std::numeric_limits<Word>::digits;

  static constexpr Word Add(Word a, Word b) { return a + b; }
  static constexpr Word AddUnsigned(Word key, uint32_t nValue) { return key + nValue; }
  static constexpr Word SubtractUnsigned(Word key, uint32_t nValue) { return key - nValue; }
  static constexpr Word FromInt(int nValue) { return static_cast<uint32_t>(nValue); }
  static constexpr Word Multiply(Word key, uint32_t nFactor) { return key * nFactor; }
  static constexpr Word And(Word a, Word b) { return a & b; }
  static constexpr int Compare(Word a, Word b) { return (a > b) - (a < b); }
  static void ToAscii(Word key, char (&szText)[kKeyTextSize]) { toAscii64(key, szText); }

  // Bits `nLow` to `nHigh` set, both included.
  static constexpr Word BitRange(unsigned nLow, unsigned nHigh) {
    constexpr Word kAll = ~Word{0};
    if (nLow >= kBits) return 0;
    return (kAll << nLow) & (nHigh >= kBits ? kAll : kAll >> (kBits - 1 - nHigh));
  }
};

using keys64bit = KeyMethods<uint64_t>;
using keys32bit = KeyMethods<uint32_t>;

constexpr uint32_t truncateToLong(uint32_t key) { return key; }
constexpr uint32_t truncateToLong64(Key key) { return static_cast<uint32_t>(key); }

}  // namespace KeyLib
