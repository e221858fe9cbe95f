#include "utility/codec/var_int.h"

#include "utility/codec/code_cursor.h"

uint32_t VarUInt32::BitsSize() const {
  const uint32_t nGroups = (SignificantBits(m_nValue) + kGroupBits - 1) / kGroupBits;
  return std::max(nGroups, 1u) * kBitsPerByte;
}

uint32_t VarUInt32::ToBits(BYTE* pTarget, uint32_t nBitOffset) const {
  if (!pTarget) return 0;
  const uint32_t nBits = BitsSize();
  const uint32_t nBytes = nBits / kBitsPerByte;
  BYTE bytes[kMaxBytes];
  for (uint32_t i = 0; i < nBytes; ++i) {
    const uint32_t nGroupsAfter = nBytes - 1 - i;
    const uint32_t nGroup = m_nValue >> (nGroupsAfter * kGroupBits) & LowBitsMask(kGroupBits);
    bytes[i] = static_cast<BYTE>(nGroupsAfter == 0 ? nGroup : nGroup | kMoreFlag);
  }
  WriteBits(pTarget, nBitOffset, bytes, nBits);
  return nBits;
}

uint32_t VarUInt32::FromBits(const BYTE* pData, uint32_t nBitOffset, const BYTE* pEnd) {
  BitCursor in = EndedCodeCursor(pData, nBitOffset, pEnd);
  m_nValue = Read(in);
  return BitsReadOr(in, 0);
}
