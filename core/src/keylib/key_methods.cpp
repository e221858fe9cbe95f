#include "keylib/key_methods.h"

#include <charconv>

namespace KeyLib {

void toAscii64(uint64_t nValue, char (&szText)[kKeyTextSize]) {
  *std::to_chars(szText, szText + kKeyTextSize - 1, nValue).ptr = '\0';
}

}  // namespace KeyLib
