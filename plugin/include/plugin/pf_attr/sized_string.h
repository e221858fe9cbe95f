// The text field of POI records: an 8-bit length and that many bytes, NULs included, at any bit
// position.
#pragma once

#include <string>

#include "common/bits/bit_cursor.h"

// A field that has been passed over and not yet copied. It borrows the record's bytes.
class SizedString {
 public:
  // The empty text.
  SizedString() = default;

  // Moves the cursor past the field.
  explicit SizedString(BitCursor& in) : m_nLength(in.Count(kLengthBits, kBitsPerByte)), m_text(in) {
    in.Skip(uint64_t{m_nLength} * kBitsPerByte);
  }

  void CopyTo(std::string& strText) const {
    strText.resize(m_nLength);
    BitCursor(m_text).CopyBits(strText.data(), uint64_t{m_nLength} * kBitsPerByte);
  }

  static constexpr uint32_t kLengthBits = 8;

 private:
  uint32_t m_nLength = 0;
  BitCursor m_text;
};
