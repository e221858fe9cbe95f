// Integers stored in as few bytes as they need, at any bit position. Both are plain values.
//
// Read fails the cursor and gives 0 on damage. FromBits and ToBits give the number of bits, and 0
// on failure. FromBits reads nothing at or after `pEnd`, the end of the data.
#pragma once

#include "common/bits/bit_cursor.h"

// Groups of seven bits, the most significant first; the top bit of a byte announces another.
class VarUInt32 {
 public:
  VarUInt32(uint32_t nValue = 0) : m_nValue(nValue) {}

  static uint32_t Read(BitCursor& in) {
    uint32_t nValue = 0;
    for (uint32_t i = 0; i < kMaxBytes; ++i) {
      const uint32_t nByte = in.U8();
      nValue = nValue << kGroupBits | (nByte & ~kMoreFlag);
      if (nByte < kMoreFlag) return in.Ok() ? nValue : 0;
    }
    in.Fail();
    return 0;
  }

  uint32_t GetValue() const { return m_nValue; }
  uint32_t BitsSize() const;
  uint32_t ToBits(BYTE* pTarget, uint32_t nBitOffset) const;
  uint32_t FromBits(const BYTE* pData, uint32_t nBitOffset, const BYTE* pEnd);

 private:
  static constexpr uint32_t kGroupBits = 7;
  static constexpr uint32_t kMoreFlag = 1 << kGroupBits;
  static constexpr uint32_t kMaxBytes = 5;

  uint32_t m_nValue;
};

// A VarUInt32 that counts 0, -1, 1, -2 and so on.
class VInt32 {
 public:
  VInt32(int32_t nValue = 0) : m_stored(ToZigzag(nValue)) {}

  static int32_t Read(BitCursor& in) { return FromZigzag(VarUInt32::Read(in)); }

  int32_t GetValue() const { return FromZigzag(m_stored.GetValue()); }
  uint32_t BitsSize() const { return m_stored.BitsSize(); }
  uint32_t ToBits(BYTE* pTarget, uint32_t nBitOffset) const {
    return m_stored.ToBits(pTarget, nBitOffset);
  }
  uint32_t FromBits(const BYTE* pData, uint32_t nBitOffset, const BYTE* pEnd) {
    return m_stored.FromBits(pData, nBitOffset, pEnd);
  }

 private:
  static uint32_t ToZigzag(int32_t nValue) {
    const uint32_t nDoubled = static_cast<uint32_t>(nValue) << 1;
    return nValue < 0 ? ~nDoubled : nDoubled;
  }
  static int32_t FromZigzag(uint32_t nZigzag) {
    return static_cast<int32_t>((nZigzag >> 1) ^ (0 - (nZigzag & 1)));
  }

  VarUInt32 m_stored;
};
