/*
 * Packs values into bytes from the lowest bit up and splices writers together. All stored bits
 * pass through Bits, which keeps the byte vector just long enough for the bit count.
 */
#include "support/common/bit_writer.h"

#include <algorithm>

namespace test {

BitWriter& BitWriter::Bits(uint64_t nValue, uint32_t nBits) {
  while (nBits > 0) {
    const uint32_t nUsed = m_nBits % 8;
    // Fills up the current byte first. Bits(13, 4) at position 6 puts the low bits 01 there and
    // the remaining 11 into a new byte.
    const uint32_t nTaken = std::min(nBits, 8 - nUsed);
    if (nUsed == 0) m_vBytes.push_back(0);
    m_vBytes.back() |= (nValue & ((1u << nTaken) - 1)) << nUsed;
    nValue >>= nTaken;
    nBits -= nTaken;
    m_nBits += nTaken;
  }
  return *this;
}

BitWriter& BitWriter::Append(const Bytes& bytes) {
  AppendRange(bytes, 0, uint64_t{bytes.size()} * 8);
  return *this;
}

BitWriter& BitWriter::Append(const BitWriter& other) {
  // Bits before the first Align are copied as they are. Without an Align its position is
  // UINT64_MAX, so this copies everything.
  AppendRange(other.m_vBytes, 0, std::min(other.m_nBits, other.m_nFirstAlignment));
  if (other.m_nFirstAlignment <= other.m_nBits) {
    Align().AppendRange(other.m_vBytes, BytesForBits(other.m_nFirstAlignment) * 8, other.m_nBits);
  }
  return *this;
}

BitWriter& BitWriter::Align() {
  m_nFirstAlignment = std::min(m_nFirstAlignment, m_nBits);
  // The skipped bits are already zero, since bytes are added as 0.
  m_nBits = uint64_t{m_vBytes.size()} * 8;
  return *this;
}

// `nFirstBit` stands on a byte boundary.
void BitWriter::AppendRange(const Bytes& bytes, uint64_t nFirstBit, uint64_t nEndBit) {
  for (uint64_t nBit = nFirstBit; nBit < nEndBit; nBit += 8) {
    Bits(bytes[nBit / 8], std::min<uint64_t>(8, nEndBit - nBit));
  }
}

}  // namespace test
