/*
 * Copies a stored value bit for bit, without decoding it, once the plugin's BitSize has measured
 * it.
 */
#include "common/attr/attr_impl_base.h"

#include <vector>

#include "common/bits/bit_fields.h"
#include "common/stream/output_stream.h"

int AttrImplBase::CopyValue(OutputStream* pOut, const BYTE* pBuf, uint32_t nBitOffset) {
  if (pOut == nullptr || pBuf == nullptr) return -1;
  // With no reader, feature or position given, BitSize must measure from the bytes alone.
  const int nBits = BitSize(nullptr, FeatureId(), pBuf, 0, nBitOffset);
  if (nBits <= 0) return nBits;

  std::vector<BYTE> vField(BytesForBits<uint32_t>(nBits));
  ReadBits(vField.data(), pBuf, nBitOffset, nBits);
  return pOut->WriteBits(vField.data(), nBits) != 0 ? nBits : -1;
}
