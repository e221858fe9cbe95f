/*
 * Writes a key in decimal by repeatedly subtracting powers of ten, without any division.
 */
#include "keylib/key_methods.h"

#include <array>

namespace KeyLib {
namespace {

// From 10^19 down to 1.
constexpr auto powers10 = [] {
  std::array<uint64_t, kKeyTextSize - 1> anPowers{};
  anPowers.back() = 1;
  for (size_t i = anPowers.size() - 1; i > 0; --i) anPowers[i - 1] = 10 * anPowers[i];
  return anPowers;
}();

}  // namespace

void toAscii64(uint64_t nValue, char (&szText)[kKeyTextSize]) {
  size_t nLength = 0;
  for (const uint64_t nPower : powers10) {
    char cDigit = '0';
    for (; nValue >= nPower; nValue -= nPower) ++cDigit;
    // Zeros are dropped until a digit has been written: 305 keeps its middle 0, and the value 0
    // still prints one digit at power 1.
    if (nLength > 0 || cDigit != '0' || nPower == 1) szText[nLength++] = cDigit;
  }
  szText[nLength] = '\0';
}

}  // namespace KeyLib
