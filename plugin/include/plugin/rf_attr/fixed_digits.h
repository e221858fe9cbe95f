// Decimal fields of a fixed number of digits, as the texts of traffic locations have them.
#pragma once

#include <cstddef>
#include <cstdint>

// Writes the last `nDigits` digits of a number, with leading zeros.
inline void WriteFixedDigits(char* pText, size_t nDigits, uint32_t nNumber) {
  for (size_t i = nDigits; i > 0; --i, nNumber /= 10) {
    pText[i - 1] = static_cast<char>('0' + nNumber % 10);
  }
}
