// The rules by which a writer of street addresses stores house numbers.
#pragma once

#include <cstdint>

#include "common/admin/house_number.h"
#include "common/base/types.h"

class HouseNumberWriting {
 public:
  // The HouseNumberFormat for a stretch: texts unless all its numbers are plain, that is digits
  // without a leading zero.
  static uint32_t GetHouseNumberFormat(const HouseNumberInfo& info);

  // Writes both texts of a range, each with its NUL, and gives the bits written; 0 on failure.
  static uint32_t AddHouseNumberRawString(BYTE* pBuf, uint32_t nBitOffset,
                                          const HouseNumberRange& range);
};
