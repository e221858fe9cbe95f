// Reads or writes a caller's bytes as a sequence of bits, most significant first: the order of the
// index blocks, and the opposite of the attribute records'. The bytes are borrowed. Bits written
// past the end are dropped and reads are cut short there. Used by one thread at a time.
#pragma once

#include <algorithm>
#include <cstdint>

#include "common/base/types.h"
#include "common/bits/bit_fields.h"
#include "common/bits/little_endian.h"

class BitStream {
 public:
  // Each attaches one of the two buffers, which a stream may hold at once, and leaves the other
  // attached. They share one position and one length: both start again at the first bit, with the
  // length given last. A null buffer changes nothing. A write buffer must be zeroed.
  void SetReadStream(const BYTE* pBuffer, uint32_t nBytes) {
    if (pBuffer == nullptr) return;
    m_pRead = pBuffer;
    Restart(nBytes);
  }
  void SetWriteStream(BYTE* pBuffer, uint32_t nBytes) {
    if (pBuffer == nullptr) return;
    m_pWrite = pBuffer;
    Restart(nBytes);
  }

  // The number of bits read or written so far, and of those that remain.
  uint64_t BitPosition() const { return m_nPosition; }
  uint64_t BitsLeft() const { return m_nTotalBits - m_nPosition; }

  // Moves to a bit, or to the end when there are not that many.
  void Seek(uint64_t nBit) { m_nPosition = std::min(nBit, m_nTotalBits); }

  // The next nBits, right-aligned: 32 at most, and no more than are left. 0 without a read buffer.
  uint32_t ReadBits(uint32_t nBits) {
    if (m_pRead == nullptr) return 0;
    nBits = std::min(nBits, kMaxFieldBits);
    if (nBits == 0 || BitsLeft() < kWindowBits) return ReadNearEnd(nBits);
    return TakeFrom(m_pRead + m_nPosition / kBitsPerByte, nBits);
  }
  uint8_t ReadBit() { return static_cast<uint8_t>(ReadBits(1)); }
  uint8_t ReadByte() { return static_cast<uint8_t>(ReadBits(8)); }
  uint16_t ReadWord() { return static_cast<uint16_t>(ReadBits(16)); }
  uint32_t ReadDWord() { return ReadBits(32); }
  void ReadData(uint8_t* pValues, uint32_t nCount) { ReadArray(pValues, nCount); }
  void ReadData(uint16_t* pValues, uint32_t nCount) { ReadArray(pValues, nCount); }
  void ReadData(uint32_t* pValues, uint32_t nCount) { ReadArray(pValues, nCount); }

  // Writes the low nBits of the value, 32 at most.
  void WriteBits(uint32_t nValue, uint32_t nBits);
  void WriteBit(uint8_t nValue) { WriteBits(nValue, 1); }
  void WriteByte(uint8_t nValue) { WriteBits(nValue, 8); }
  void WriteWord(uint16_t nValue) { WriteBits(nValue, 16); }
  void WriteDWord(uint32_t nValue) { WriteBits(nValue, 32); }
  void WriteData(const uint8_t* pValues, uint32_t nCount) { WriteArray(pValues, nCount); }
  void WriteData(const uint16_t* pValues, uint32_t nCount) { WriteArray(pValues, nCount); }
  void WriteData(const uint32_t* pValues, uint32_t nCount) { WriteArray(pValues, nCount); }

 private:
  static constexpr uint32_t kWindowBits = 64;

  // Takes 1 to 32 bits out of the eight bytes that begin with the current one.
  uint32_t TakeFrom(const BYTE* pWindow, uint32_t nBits) {
    const uint64_t nWindow = __builtin_bswap64(LoadLittleEndian<uint64_t>(pWindow));
    const uint64_t nAtTop = nWindow << (m_nPosition % kBitsPerByte);
    m_nPosition += nBits;
    return static_cast<uint32_t>(nAtTop >> (kWindowBits - nBits));
  }

  void Restart(uint32_t nBytes) {
    m_nTotalBits = uint64_t{nBytes} * kBitsPerByte;
    m_nPosition = 0;
  }

  uint32_t ReadNearEnd(uint32_t nBits);

  template <typename T>
  void ReadArray(T* pValues, uint32_t nCount) {
    if (pValues == nullptr) return;
    for (uint32_t i = 0; i < nCount; ++i) {
      pValues[i] = static_cast<T>(ReadBits(kBitsPerByte * sizeof(T)));
    }
  }

  template <typename T>
  void WriteArray(const T* pValues, uint32_t nCount) {
    if (pValues == nullptr) return;
    for (uint32_t i = 0; i < nCount; ++i) WriteBits(pValues[i], kBitsPerByte * sizeof(T));
  }

  const BYTE* m_pRead = nullptr;
  BYTE* m_pWrite = nullptr;
  uint64_t m_nTotalBits = 0;
  uint64_t m_nPosition = 0;
};
