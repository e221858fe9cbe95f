/*
 * Chooses how a stretch of house numbers is stored and writes the text form of a range. The format
 * is numeric only if each valid side consists of plain numbers at both ends.
 */
#include "plugin/rf_attr/house_number_writing.h"

#include <cstring>
#include <string_view>

#include "common/bits/bit_fields.h"
#include "plugin/rf_attr/street_address_encoding.h"

namespace {

// A leading zero rules out the numeric form, which could not give it back: 012 would return as 12.
bool IsPlainNumber(std::string_view text) {
  return !text.empty() && text.front() != '0' &&
         text.find_first_not_of("0123456789") == std::string_view::npos;
}

bool NeedsText(const HouseNumberRange& range) {
  return range.IsValid() &&
         !(IsPlainNumber(range.GetFromNumber()) && IsPlainNumber(range.GetToNumber()));
}

}  // namespace

uint32_t HouseNumberWriting::GetHouseNumberFormat(const HouseNumberInfo& info) {
  const HouseNumberRange& left = info.GetHouseNumberLeft();
  const HouseNumberRange& right = info.GetHouseNumberRight();
  if (NeedsText(left) || NeedsText(right)) return kTextNumbers;
  return (left.IsValid() ? kLeftNumbers : kTextNumbers) |
         (right.IsValid() ? kRightNumbers : kTextNumbers);
}

// Writes both numbers with their terminating zeros and returns the bits used: 12 and 8 take 24 +
// 16 = 40 bits.
uint32_t HouseNumberWriting::AddHouseNumberRawString(BYTE* pBuf, uint32_t nBitOffset,
                                                     const HouseNumberRange& range) {
  if (!pBuf) return 0;
  uint32_t nWritten = 0;
  for (const char* szNumber : {range.GetFromNumber(), range.GetToNumber()}) {
    const auto nBits = static_cast<uint32_t>((std::strlen(szNumber) + 1) * kBitsPerByte);
    WriteBits(pBuf, nBitOffset + nWritten, reinterpret_cast<const BYTE*>(szNumber), nBits);
    nWritten += nBits;
  }
  return nWritten;
}
