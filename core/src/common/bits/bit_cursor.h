// Reads stored bits in order, least significant first, and never past their end.
//
// Running out is a sticky failure: that read and all later ones give 0 or nothing, and BitsRead
// gives -1. A decoder therefore reads straight through and checks once, at its end. Only a loop
// that waits for a particular value has to look at Ok on the way.
//
// The cursor borrows its bytes. A copy is an independent cursor over the same ones.
#pragma once

#include <cstdint>
#include <string_view>

#include "common/base/feature_id.h"
#include "common/base/types.h"
#include "common/bits/bit_fields.h"
#include "common/bits/little_endian.h"

class BitCursor {
 public:
  // With this many readable bytes after the end, every read is a single load.
  static constexpr uint32_t kLookaheadBytes = sizeof(uint64_t);
  // Keeps every count of bits within an `int`. Bytes beyond it are out of reach.
  static constexpr uint32_t kMaxBytes = (1u << 28) - 1;
  // The most elements that Count accepts when an element may take no bits at all.
  static constexpr uint32_t kMaxEmptyElements = 1u << 16;

  // A cursor that has failed.
  BitCursor() = default;

  // Over `nBytes` bytes, from bit `nBitOffset` on. `nSlackBytes` further bytes may be loaded, but
  // never count as data.
  BitCursor(const BYTE* pData, size_t nBytes, uint32_t nBitOffset = 0, uint32_t nSlackBytes = 0)
      : m_pData(pData), m_nStart(nBitOffset), m_nPosition(nBitOffset), m_bOk(true) {
    const uint32_t nReach = pData ? static_cast<uint32_t>(std::min<size_t>(nBytes, kMaxBytes)) : 0;
    m_nEnd = nReach * kBitsPerByte;
    m_nLoadableBytes = pData ? nReach + nSlackBytes : 0;
    if (nBitOffset > m_nEnd) Fail();
  }

  // Over a buffer of unknown length, which the caller vouches for. Only the bytes of the fields
  // that are read are touched.
  static BitCursor Unbounded(const BYTE* pData, uint32_t nBitOffset) {
    if (!pData) return {};
    BitCursor cursor(pData, kMaxBytes, nBitOffset);
    cursor.m_nLoadableBytes = 0;
    return cursor;
  }

  bool Ok() const { return m_bOk; }

  // Rejects the data. Gives -1, so that a decoder can `return in.Fail()`.
  int Fail() {
    m_bOk = false;
    m_nPosition = m_nEnd;
    return -1;
  }

  // The bits consumed since construction, or -1 after a failure.
  int BitsRead() const { return m_bOk ? static_cast<int>(m_nPosition - m_nStart) : -1; }
  uint32_t BitsLeft() const { return m_nEnd - m_nPosition; }

  // The next bit's number, counted from the first bit of Data.
  uint32_t Position() const { return m_nPosition; }
  const BYTE* Data() const { return m_pData; }

  // A field of up to 32 bits. A wider one is a failure.
  uint32_t Bits(uint32_t nBits) {
    if (nBits > kMaxFieldBits || nBits > BitsLeft()) {
      Fail();
      return 0;
    }
    const uint32_t nValue =
        HasLookahead() ? Peek32() & LowBitsMask(nBits) : ReadBits(m_pData, m_nPosition, nBits);
    m_nPosition += nBits;
    return nValue;
  }

  // A two's-complement field of up to 32 bits.
  int32_t SignedBits(uint32_t nBits) {
    const uint32_t nValue = Bits(nBits);
    if (nValue == 0) return 0;
    const uint32_t nSign = 1u << (nBits - 1);
    return static_cast<int32_t>((nValue ^ nSign) - nSign);
  }

  bool Flag() { return Bits(1) != 0; }
  uint8_t U8() { return static_cast<uint8_t>(Bits(8)); }
  uint16_t U16() { return static_cast<uint16_t>(Bits(16)); }
  uint32_t U32() { return Bits(32); }
  int32_t I32() { return static_cast<int32_t>(Bits(32)); }
  uint64_t U64() {
    const uint64_t nLow = U32();
    return uint64_t{U32()} << 32 | nLow;
  }
  FeatureId Id() {
    const uint16_t nSetId = U16();
    return {nSetId, U32()};
  }
  DirectedEdgeId EdgeId() {
    const FeatureId id = Id();
    return {id, U8()};
  }

  // A count of `nCountBits` bits, of elements that take at least `nElementBits` each.
  uint32_t Count(uint32_t nCountBits, uint32_t nElementBits) {
    return Fit(Bits(nCountBits), nElementBits);
  }

  // `nCount` when that many elements of at least `nElementBits` can follow; else a failure and 0.
  uint32_t Fit(uint32_t nCount, uint32_t nElementBits) {
    const bool bFits = nElementBits == 0 ? nCount <= kMaxEmptyElements
                                         : uint64_t{nCount} * nElementBits <= BitsLeft();
    if (!bFits) Fail();
    return m_bOk ? nCount : 0;
  }

  bool Skip(uint64_t nBits) {
    if (nBits > BitsLeft()) {
      Fail();
    } else {
      m_nPosition += static_cast<uint32_t>(nBits);
    }
    return m_bOk;
  }

  // Moves to a Position, backwards or forwards.
  bool Seek(uint64_t nPosition) {
    if (!m_bOk || nPosition > m_nEnd) {
      Fail();
    } else {
      m_nPosition = static_cast<uint32_t>(nPosition);
    }
    return m_bOk;
  }

  // Moves the end back to a Position between the cursor and the end, so that a value that ends
  // inside a byte reads nothing of what follows it. Any other Position is a failure.
  bool EndAt(uint64_t nPosition) {
    if (!m_bOk || nPosition < m_nPosition || nPosition > m_nEnd) {
      Fail();
    } else {
      m_nEnd = static_cast<uint32_t>(nPosition);
    }
    return m_bOk;
  }

  // Moves on to the next byte boundary, unless it stands on one. A boundary beyond an end that
  // EndAt set is a failure.
  void Align() {
    const uint32_t nBoundary = BytesForBits(m_nPosition) * kBitsPerByte;
    if (nBoundary > m_nEnd) {
      Fail();
    } else {
      m_nPosition = nBoundary;
    }
  }

  // `nBytes` bytes in place, from the next byte boundary; null on failure.
  const BYTE* AlignedBytes(uint32_t nBytes);

  // A text of `nBytes` bytes in place, from the next byte boundary; empty on failure.
  std::string_view AlignedText(uint32_t nBytes);

  // A NUL-terminated text in place, from the next byte boundary; empty on failure. The NUL is
  // consumed, and is not part of the result.
  std::string_view TerminatedText();

  // Copies a field of any length from any bit position to the start of `pTarget`.
  bool CopyBits(void* pTarget, uint64_t nBits);

  // Whether Peek32 may be called here. It is for table-driven decoders, which otherwise have to
  // go bit by bit.
  bool HasLookahead() const {
    return m_nPosition / kBitsPerByte + kLookaheadBytes <= m_nLoadableBytes;
  }

  // The next 32 bits without consuming them. Those beyond BitsLeft mean nothing.
  uint32_t Peek32() const {
    const auto nWindow = LoadLittleEndian<uint64_t>(m_pData + m_nPosition / kBitsPerByte);
    return static_cast<uint32_t>(nWindow >> m_nPosition % kBitsPerByte);
  }

 private:
  const BYTE* m_pData = nullptr;
  uint32_t m_nStart = 0;
  uint32_t m_nPosition = 0;
  uint32_t m_nEnd = 0;
  uint32_t m_nLoadableBytes = 0;
  bool m_bOk = false;
};
