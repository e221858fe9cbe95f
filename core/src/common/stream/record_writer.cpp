#include "common/stream/record_writer.h"

#include "common/stream/output_stream.h"

RecordWriter& RecordWriter::CopyBits(const void* pSource, uint32_t nBits) {
  if (Ok() && nBits > 0 && !m_pOut->WriteBits(pSource, nBits)) Fail();
  m_nBits += nBits;
  return *this;
}

RecordWriter& RecordWriter::Align() {
  if (Ok()) m_nBits += m_pOut->ByteAlign();
  return *this;
}

RecordWriter& RecordWriter::AlignedBytes(const void* pSource, size_t nBytes) {
  Align();
  if (Ok() && nBytes > 0 && !m_pOut->WriteBytes(pSource, static_cast<uint32_t>(nBytes))) Fail();
  m_nBits += nBytes * kBitsPerByte;
  return *this;
}
