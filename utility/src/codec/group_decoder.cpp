#include "utility/codec/group_decoder.h"

#include <cstdio>

void GroupDecoder::RejectCode(BitCursor& in) {
  // A cursor that ran out fails every later read as well, which is not worth a line each.
  if (in.Ok()) std::printf("\n[GroupDecoder] Can not decode input stream. . . ");
  in.Fail();
}

size_t GroupDecoder::FromBits(const BYTE* pData, size_t nBitOffset, int& nValue,
                              const BYTE* pEnd) const {
  BitCursor in = CodeCursor(pData, nBitOffset, pEnd);
  GroupLookupTableRow row;
  if (!ReadRow(in, row)) return kUncodableBits;
  const size_t nBits = in.BitsRead() + row.nExtraBits;
  if (nBits >= kUncodableBits) return kUncodableBits;
  nValue =
      ValueOf(row, in.Bits(std::min({uint32_t{row.nExtraBits}, kMaxFieldBits, in.BitsLeft()})));
  return nBits;
}

bool GroupDecoder::FromBitsSeq(int nCount, const BYTE* pData, size_t nBitOffset, int* pValues,
                               int& nDecoded, size_t& nBits, const BYTE* pEnd) const {
  nDecoded = 0;
  nBits = 0;
  if (m_rows.GetValueCount() == 0) return false;
  BitCursor in = CodeCursor(pData, nBitOffset, pEnd);
  while (nDecoded < nCount) {
    GroupLookupTableRow row = kCatchAllGroupRow;
    const bool bNearEnd = in.BitsLeft() < kMaxHuffmanCodeBits;
    m_rows.ReadOrCatchAll(in, row);
    if (!in.Ok() && bNearEnd) break;
    if (!IsGroup(row)) {
      nBits = 0;
      return false;
    }
    const uint32_t nOffset = ReadOffset(in, row);
    if (!in.Ok()) break;
    pValues[nDecoded++] = ValueOf(row, nOffset);
    nBits = in.BitsRead();
  }
  return true;
}
