// Decodes group-coded integers.
//
// The decoder borrows its table and allocates nothing. Once bound it may be used by any number of
// threads. Unbound, it decodes nothing.
#pragma once

#include "utility/codec/group_lookup_table_row.h"
#include "utility/codec/huffman_decoder.h"

class GroupDecoder {
 public:
  GroupDecoder() = default;
  GroupDecoder(const BYTE* pTable, size_t nSize) { Init(pTable, nSize); }

  // False, and unbound, for a table that is damaged or not exactly `nSize` bytes long.
  bool Init(const BYTE* pTable, size_t nSize) { return m_rows.Init(pTable, nSize); }
  void Reset() { m_rows.Reset(); }

  bool IsBound() const { return m_rows.IsBound(); }

  // Reads one value; an undecodable one fails the cursor and gives 0. A value may take no bits.
  int32_t Read(BitCursor& in) const {
    GroupLookupTableRow row;
    if (!ReadRow(in, row)) return 0;
    const uint32_t nOffset = ReadOffset(in, row);
    return in.Ok() ? ValueOf(row, nOffset) : 0;
  }

  // Gives the value's width, or kUncodableBits. Extra bits from `pEnd` on count as zero.
  size_t FromBits(const BYTE* pData, size_t nBitOffset, int& nValue,
                  const BYTE* pEnd = nullptr) const;

  // Decodes up to `nCount` values, fewer when `pEnd` comes first; `nDecoded` and `nBits` receive
  // their number and width. False, with `nBits` 0, on a code that stands for no group.
  bool FromBitsSeq(int nCount, const BYTE* pData, size_t nBitOffset, int* pValues, int& nDecoded,
                   size_t& nBits, const BYTE* pEnd = nullptr) const;

 private:
  static bool IsGroup(const GroupLookupTableRow& row) {
    return row.nExtraBits < kCatchAllGroupRow.nExtraBits;
  }

  static int32_t ValueOf(const GroupLookupTableRow& row, uint32_t nOffset) {
    return static_cast<int32_t>(static_cast<uint32_t>(row.nBase) + nOffset);
  }

  bool ReadRow(BitCursor& in, GroupLookupTableRow& row) const {
    if (m_rows.ReadOrCatchAll(in, row) && IsGroup(row)) return true;
    RejectCode(in);
    return false;
  }

  static void RejectCode(BitCursor& in);

  // Only the low 32 bits of a wider offset matter.
  static uint32_t ReadOffset(BitCursor& in, const GroupLookupTableRow& row) {
    if (row.nExtraBits <= kMaxFieldBits) return in.Bits(row.nExtraBits);
    const uint32_t nOffset = in.U32();
    in.Skip(row.nExtraBits - kMaxFieldBits);
    return nOffset;
  }

  HuffmanDecoder<GroupLookupTableRow> m_rows;
};
