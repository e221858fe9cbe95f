// Assembles stored bits, least significant first. It shares no code with the library's readers.
//
//   BitWriter().Bits(2, 4).Flag(true).TerminatedText("Main St").Data()
#pragma once

#include <cstdint>
#include <string_view>

#include "common/base/feature_id.h"
#include "support/common/bytes.h"

namespace test {

class BitWriter {
 public:
  // The low `nBits` bits, at most 64, of `nValue`.
  BitWriter& Bits(uint64_t nValue, uint32_t nBits);

  BitWriter& Flag(bool bValue) { return Bits(bValue, 1); }
  BitWriter& U8(uint32_t nValue) { return Bits(nValue, 8); }
  BitWriter& U16(uint32_t nValue) { return Bits(nValue, 16); }
  BitWriter& U32(uint32_t nValue) { return Bits(nValue, 32); }
  BitWriter& I32(int32_t nValue) { return U32(static_cast<uint32_t>(nValue)); }
  BitWriter& U64(uint64_t nValue) { return Bits(nValue, 64); }
  BitWriter& Id(FeatureId id) { return U16(id.SetId()).U32(id.Index()); }
  BitWriter& EdgeId(DirectedEdgeId edge) { return Id(edge.m_id).U8(edge.m_nDirection); }

  // Bytes at the current bit position.
  BitWriter& Append(const Bytes& bytes);
  BitWriter& Text(std::string_view text) { return Append(ToBytes(text)); }

  // A section of common data: its size in 32 bits, then its bytes.
  BitWriter& Sized(const Bytes& bytes) {
    return U32(static_cast<uint32_t>(bytes.size())).Append(bytes);
  }

  // Another writer's bits. Its Align calls are repeated here, at the position that they now have.
  BitWriter& Append(const BitWriter& other);

  // Zero bits up to the next byte boundary.
  BitWriter& Align();

  // A text and its NUL, from the next byte boundary.
  BitWriter& TerminatedText(std::string_view text) { return Align().Text(text).U8(0); }

  uint64_t BitCount() const { return m_nBits; }

  // What was written, the last byte filled up with zero bits.
  const Bytes& Data() const { return m_vBytes; }

 private:
  void AppendRange(const Bytes& bytes, uint64_t nFirstBit, uint64_t nEndBit);

  Bytes m_vBytes;
  uint64_t m_nBits = 0;
  // The position of the first Align. Later ones pad alike wherever the bits are appended.
  uint64_t m_nFirstAlignment = UINT64_MAX;
};

}  // namespace test
