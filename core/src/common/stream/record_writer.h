// Writes a stored value, or common data, to a stream: the counterpart of BitCursor. A null stream
// and a refused write are sticky failures, so a writer checks once, at its end:
//
//   return RecordWriter(pOut).U16(m_nForward).U16(m_nBackward).BitsWritten();
#pragma once

#include <cstdint>
#include <string_view>

#include "common/base/feature_id.h"
#include "common/base/types.h"

class OutputStream;

class RecordWriter {
 public:
  explicit RecordWriter(OutputStream* pOut) : m_pOut(pOut) {}

  bool Ok() const { return m_pOut != nullptr; }
  void Fail() { m_pOut = nullptr; }

  // Padding included; -1 after a failure.
  int BitsWritten() const { return Ok() ? static_cast<int>(m_nBits) : -1; }
  int BytesWritten() const { return Ok() ? static_cast<int>(m_nBits / kBitsPerByte) : -1; }

  // Fields at the current bit position: the low `nBits` bits, at most 32, of a number, and the
  // first `nBits` bits of a buffer.
  RecordWriter& Bits(uint32_t nValue, uint32_t nBits) { return CopyBits(&nValue, nBits); }
  RecordWriter& CopyBits(const void* pSource, uint32_t nBits);
  RecordWriter& Flag(bool bValue) { return Bits(bValue, 1); }
  RecordWriter& U8(uint32_t nValue) { return Bits(nValue, 8); }
  RecordWriter& U16(uint32_t nValue) { return Bits(nValue, 16); }
  RecordWriter& U32(uint32_t nValue) { return Bits(nValue, 32); }
  RecordWriter& I32(int32_t nValue) { return U32(static_cast<uint32_t>(nValue)); }
  RecordWriter& Id(FeatureId id) { return U16(id.SetId()).U32(id.Index()); }
  RecordWriter& EdgeId(DirectedEdgeId edge) { return Id(edge.m_id).U8(edge.m_nDirection); }

  // These start on the next byte boundary.
  RecordWriter& Align();
  RecordWriter& AlignedBytes(const void* pSource, size_t nBytes);
  RecordWriter& TerminatedText(std::string_view text) {
    return AlignedBytes(text.data(), text.size()).AlignedBytes("", 1);
  }

 private:
  OutputStream* m_pOut;
  size_t m_nBits = 0;
};
