// Writes the stream that a HuffmanDecoder binds. Values are stored as they lie in memory.
#pragma once

#include <cstdio>
#include <cstring>

#include "common/bits/bit_fields.h"
#include "common/bits/little_endian.h"
#include "utility/codec/huff_tree.h"

template <class T>
class HuffmanDataObject {
 public:
  using DecodeMap = typename HuffTree<T>::DecodeMap;

  // `nSize` brings the room at `pStream` and receives the stream's size. With a null `pStream`
  // the stream is only measured. False, with nothing written, when it does not fit.
  static bool BuildStream(const DecodeMap& codes, const T& catchAll, BYTE* pStream, size_t& nSize) {
    HuffmanStreamHeader header = {};
    if (!LayOut(codes, header)) return false;
    if (pStream && nSize < header.nDataSize) {
      std::printf("\n[HuffmanDataObject] Insufficient size of byte steam. Required size is: %u \n",
                  header.nDataSize);
      return false;
    }
    nSize = header.nDataSize;
    if (pStream) Write(codes, catchAll, header, pStream);
    return true;
  }

 private:
  static constexpr uint32_t kAlignment = 4;

  static bool LayOut(const DecodeMap& codes, HuffmanStreamHeader& header) {
    size_t nLength = 0;
    for (const auto& entry : codes) {
      if (entry.first.empty() || entry.first.size() > kMaxHuffmanCodeBits) return false;
      if (entry.first.size() != nLength) ++header.nLookupRowCount;
      nLength = entry.first.size();
    }
    header.nLookupTablePos = sizeof header;
    header.nValuePointerPos =
        header.nLookupTablePos + header.nLookupRowCount * sizeof(HuffmanLookupTableRow);
    const uint64_t nCount = codes.size();
    const uint64_t nValuePos = header.nValuePointerPos + (nCount + 1) * kHuffmanPointerBytes;
    const uint64_t nDataSize = ((nValuePos + nCount * sizeof(T)) / kAlignment + 1) * kAlignment;
    header.nValuePointerCount = static_cast<uint32_t>(nCount + 1);
    header.nValuePos = static_cast<uint32_t>(nValuePos);
    header.nDataSize = static_cast<uint32_t>(nDataSize);
    return nValuePos <= LowBitsMask(HuffmanLookupTableRow::kPositionBits) &&
           nDataSize <= UINT32_MAX;
  }

  static HuffmanLookupTableRow RowStartingAt(const HuffmanCode& code, uint32_t nPointerPos) {
    const auto nLength = static_cast<uint32_t>(code.size());
    const auto nCode = static_cast<uint32_t>(code.to_ulong());
    return {nCode << (kMaxHuffmanCodeBits - nLength), nPointerPos, nLength};
  }

  static void Write(const DecodeMap& codes, const T& catchAll, HuffmanStreamHeader header,
                    BYTE* pStream) {
    std::memset(pStream, 0, header.nDataSize);
    uint32_t nRowPos = header.nLookupTablePos;
    uint32_t nPointerPos = header.nValuePointerPos;
    uint32_t nValuePos = header.nValuePos;
    size_t nLength = 0;
    for (const auto& [code, value] : codes) {
      if (code.size() != nLength) {
        nLength = code.size();
        StoreLittleEndian(pStream + nRowPos, RowStartingAt(code, nPointerPos));
        nRowPos += sizeof(HuffmanLookupTableRow);
      }
      if (value == catchAll) header.nCatchAllPointerPos = nPointerPos;
      StoreLittleEndian(pStream + nPointerPos, nValuePos);
      StoreLittleEndian(pStream + nValuePos, value);
      nPointerPos += kHuffmanPointerBytes;
      nValuePos += sizeof(T);
    }
    StoreLittleEndian(pStream + nPointerPos, nValuePos);
    StoreLittleEndian(pStream, header);
  }
};
