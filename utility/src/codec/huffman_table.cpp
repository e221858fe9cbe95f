#include "utility/codec/huffman_table.h"

#include <cstdio>

namespace {

constexpr uint32_t kNoPointer = 0;

bool FitsBehindHeader(uint32_t nPosition, uint64_t nBytes, size_t nStreamSize) {
  return nPosition >= sizeof(HuffmanStreamHeader) && nPosition + nBytes <= nStreamSize;
}

}  // namespace

bool HuffmanTable::Init(const BYTE* pStream, size_t nSize, size_t nValueBytes) {
  *this = {};
  if (!Bind(pStream, nSize, nValueBytes)) {
    *this = {};
    return false;
  }
  IndexShortCodes();
  return true;
}

bool HuffmanTable::Bind(const BYTE* pStream, size_t nSize, size_t nValueBytes) {
  if (!pStream || nSize <= sizeof m_header) return false;
  m_pStream = pStream;
  m_header = LoadLittleEndian<HuffmanStreamHeader>(pStream);
  if (nSize < m_header.nDataSize) {
    std::printf("byte stream is corrupted. The size should be at least: %u\n", m_header.nDataSize);
  }
  if (nSize != m_header.nDataSize) return false;
  if (m_header.nValuePointerCount < 2) return true;

  m_nValueCount = m_header.nValuePointerCount - 1;
  const uint64_t nRowBytes = uint64_t{m_header.nLookupRowCount} * sizeof(HuffmanLookupTableRow);
  const uint64_t nPointerBytes = uint64_t{m_header.nValuePointerCount} * kHuffmanPointerBytes;
  if (!FitsBehindHeader(m_header.nLookupTablePos, nRowBytes, nSize) ||
      !FitsBehindHeader(m_header.nValuePointerPos, nPointerBytes, nSize)) {
    return false;
  }
  const BYTE* pPointers = pStream + m_header.nValuePointerPos;
  for (uint32_t i = 0; i < m_nValueCount; ++i) {
    const auto nValuePos = LoadLittleEndian<uint32_t>(pPointers + i * kHuffmanPointerBytes);
    if (!FitsBehindHeader(nValuePos, nValueBytes, nSize)) return false;
  }
  return AreRowsSound();
}

// The rows have to share out the value pointers, and no code may be the start of another.
bool HuffmanTable::AreRowsSound() const {
  if (m_header.nLookupRowCount == 0 || RowAt(0).valuePointerPos != m_header.nValuePointerPos) {
    return false;
  }
  uint32_t nLength = 0;
  uint64_t nNextFreeCode = 0;
  for (uint32_t nRow = 0; nRow < m_header.nLookupRowCount; ++nRow) {
    const HuffmanLookupTableRow row = RowAt(nRow);
    if (row.codeLength <= nLength || row.codeLength > kMaxHuffmanCodeBits) return false;
    nLength = row.codeLength;
    const uint32_t nSpareBits = kMaxHuffmanCodeBits - nLength;
    if (row.firstCode < nNextFreeCode || (row.firstCode & LowBitsMask(nSpareBits))) return false;

    if (PointersEnd(nRow) <= row.valuePointerPos) return false;
    const uint32_t nPointerBytes = PointersEnd(nRow) - row.valuePointerPos;
    if (nPointerBytes % kHuffmanPointerBytes != 0) return false;
    nNextFreeCode = row.firstCode + (uint64_t{nPointerBytes / kHuffmanPointerBytes} << nSpareBits);
  }
  return nNextFreeCode <= uint64_t{1} << kMaxHuffmanCodeBits;
}

void HuffmanTable::IndexShortCodes() {
  if (m_nValueCount == 0) return;
  m_nFirstUnindexedRow = m_header.nLookupRowCount - 1;
  for (uint32_t nNextBits = 0; nNextBits < m_shortCodes.size(); ++nNextBits) {
    const uint32_t nCode = ReverseCodeBits(nNextBits);
    size_t nLength = 0;
    const BYTE* pValue = m_nValueCount == 1 ? GetSingleValue() : Decode(nCode, nLength);
    const auto nValuePos = static_cast<uint32_t>(pValue ? pValue - m_pStream : 0);
    if (pValue && nLength <= kShortCodeBits && nValuePos <= UINT32_MAX >> kLengthBits) {
      m_shortCodes[nNextBits] = nValuePos << kLengthBits | static_cast<uint32_t>(nLength);
    } else {
      m_nFirstUnindexedRow = std::min(m_nFirstUnindexedRow, FindRow(nCode, 0));
    }
  }
}

HuffmanLookupTableRow HuffmanTable::RowAt(uint32_t nRow) const {
  return LoadLittleEndian<HuffmanLookupTableRow>(m_pStream + m_header.nLookupTablePos +
                                                 nRow * sizeof(HuffmanLookupTableRow));
}

// The position just past the row's value pointers.
uint32_t HuffmanTable::PointersEnd(uint32_t nRow) const {
  if (nRow + 1 < m_header.nLookupRowCount) return RowAt(nRow + 1).valuePointerPos;
  return m_header.nValuePointerPos + m_nValueCount * kHuffmanPointerBytes;
}

uint32_t HuffmanTable::FindRow(uint32_t nCode, uint32_t nFirstRow) const {
  uint32_t nRow = nFirstRow;
  while (nRow + 1 < m_header.nLookupRowCount && RowAt(nRow + 1).firstCode <= nCode) ++nRow;
  return nRow;
}

// The position of the code's value pointer, if the code is one of the row's.
uint32_t HuffmanTable::FindPointer(uint32_t nRow, uint32_t nCode) const {
  const HuffmanLookupTableRow row = RowAt(nRow);
  if (nCode < row.firstCode) return kNoPointer;
  const uint32_t nIndex = (nCode - row.firstCode) >> (kMaxHuffmanCodeBits - row.codeLength);
  const uint64_t nPointerPos = row.valuePointerPos + uint64_t{nIndex} * kHuffmanPointerBytes;
  return nPointerPos < PointersEnd(nRow) ? static_cast<uint32_t>(nPointerPos) : kNoPointer;
}

const BYTE* HuffmanTable::ValueAt(uint32_t nPointerPos) const {
  if (nPointerPos == kNoPointer || nPointerPos == m_header.nCatchAllPointerPos) return nullptr;
  return m_pStream + LoadLittleEndian<uint32_t>(m_pStream + nPointerPos);
}

const BYTE* HuffmanTable::GetSingleValue() const {
  if (m_nValueCount != 1) return nullptr;
  return m_pStream + LoadLittleEndian<uint32_t>(m_pStream + m_header.nValuePointerPos);
}

const BYTE* HuffmanTable::Decode(uint32_t nCode, size_t& nBits) const {
  nBits = 0;
  if (m_nValueCount == 0) return nullptr;
  const uint32_t nRow = FindRow(nCode, 0);
  nBits = RowAt(nRow).codeLength;
  return ValueAt(FindPointer(nRow, nCode));
}

const BYTE* HuffmanTable::ReadLongCode(BitCursor& in) const {
  if (m_nValueCount < 2) return ReadByRows(in);
  const uint32_t nCode = ReverseCodeBits(in.Peek32());
  const uint32_t nRow = FindRow(nCode, m_nFirstUnindexedRow);
  const uint32_t nPointerPos = FindPointer(nRow, nCode);
  if (nPointerPos == kNoPointer) in.Fail();
  return in.Skip(RowAt(nRow).codeLength) ? ValueAt(nPointerPos) : nullptr;
}

// Lengthens the code from one row to the next, so that no bit behind it is touched.
const BYTE* HuffmanTable::ReadByRows(BitCursor& in) const {
  if (m_nValueCount == 1 && in.Ok()) return GetSingleValue();
  uint32_t nCode = 0;
  uint32_t nLength = 0;
  for (uint32_t nRow = 0; m_nValueCount > 1 && nRow < m_header.nLookupRowCount; ++nRow) {
    const uint32_t nRowLength = RowAt(nRow).codeLength;
    nCode |= ReverseCodeBits(in.Bits(nRowLength - nLength)) >> nLength;
    nLength = nRowLength;
    if (!in.Ok()) break;
    const uint32_t nPointerPos = FindPointer(nRow, nCode);
    if (nPointerPos != kNoPointer) return ValueAt(nPointerPos);
  }
  in.Fail();
  return nullptr;
}
