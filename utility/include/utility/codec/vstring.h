// A text stored at any bit position as a VarUInt32 length and that many bytes. A stored NUL ends
// the text early; the bytes behind it are passed over.
//
// ToBits, FromBits and BitsSize give the number of bits, and 0 on failure. Reading stops at
// `pEnd`, the end of the data, which a stored length must not pass.
#pragma once

#include <string>

#include "common/bits/bit_cursor.h"

class VString {
 public:
  VString() = default;
  explicit VString(std::string strValue) : m_strValue(std::move(strValue)) {}
  explicit VString(const char* szValue) : m_strValue(szValue ? szValue : "") {}

  // Read replaces the text and Append adds to it. A length beyond the data fails the cursor.
  static bool Read(BitCursor& in, std::string& strText);
  static bool Append(BitCursor& in, std::string& strText);
  static bool Skip(BitCursor& in);

  const std::string& GetValue() const { return m_strValue; }
  uint32_t BitsSize() const;
  uint32_t ToBits(BYTE* pTarget, uint32_t nBitOffset) const;

  uint32_t FromBits(const BYTE* pData, uint32_t nBitOffset, const BYTE* pEnd);
  static uint32_t BitsSize(const BYTE* pData, uint32_t nBitOffset, const BYTE* pEnd);

 private:
  std::string m_strValue;
};
