/*
 * Writes bit by bit, highest first, and serves the reads too close to the end for a full
 * eight-byte load.
 */
#include "common/bits/bit_stream.h"

void BitStream::WriteBits(uint32_t nValue, uint32_t nBits) {
  if (m_pWrite == nullptr) return;
  for (nBits = std::min(nBits, kMaxFieldBits); nBits > 0 && BitsLeft() > 0; --nBits) {
    const uint32_t nBit = (nValue >> (nBits - 1)) & 1;
    // Bits are only ORed in, so a 1 already there would survive a written 0.
    m_pWrite[m_nPosition / kBitsPerByte] |= nBit << (kBitsPerByte - 1 - m_nPosition % kBitsPerByte);
    ++m_nPosition;
  }
}

uint32_t BitStream::ReadNearEnd(uint32_t nBits) {
  nBits = static_cast<uint32_t>(std::min<uint64_t>(nBits, BitsLeft()));
  if (nBits == 0) return 0;
  // TakeFrom loads eight bytes, so the few that remain are first copied into a zeroed window.
  BYTE window[kWindowBits / kBitsPerByte] = {};
  std::memcpy(window, m_pRead + m_nPosition / kBitsPerByte,
              BytesForBits(m_nPosition % kBitsPerByte + nBits));
  return TakeFrom(window, nBits);
}
