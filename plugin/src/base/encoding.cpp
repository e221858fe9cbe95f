/*
 * Wraps raw positions in cursors and leaves the format to the virtual Measure and Load.
 */
#include "plugin/base/encoding.h"

#include "common/stream/record_writer.h"

int EncodingBase::BitSize(VeskReader* pReader, FeatureId id, const BYTE* pBuf, FilePosition nPos,
                          uint32_t nBitOffset) {
  RecordCursor in(pReader, id, pBuf, nPos, nBitOffset);
  return Measure(in);
}

int EncodingBase::ReadCommonData(InputStream* pIn, uint32_t nOffset) {
  CommonDataReader in(pIn, nOffset);
  return Load(in);
}

int EncodingBase::CopyAlignedValue(OutputStream* pOut, const BYTE* pBuf, uint32_t nBitOffset) {
  if (!pBuf) return -1;
  const BYTE* pValue = pBuf + BytesForBits(nBitOffset);
  // Measured with no reader and an invalid id, so the size must follow from the bytes alone. A
  // negative size means failure and nothing is written.
  const int nBits = BitSize(nullptr, FeatureId(), pValue, 0, 0);
  if (nBits < 0) return -1;
  return RecordWriter(pOut).AlignedBytes(pValue, nBits / kBitsPerByte).BitsWritten();
}
