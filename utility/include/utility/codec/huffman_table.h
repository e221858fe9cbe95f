// Finds the stored value of a Huffman code, whatever its type; HuffmanDecoder adds the type.
//
// The table borrows its stream, and checks it once so that decoding need not. Once bound it may
// be used by any number of threads.
#pragma once

#include <array>

#include "common/bits/bit_cursor.h"
#include "utility/codec/huffman_stream.h"

class HuffmanTable {
 public:
  // Binds a stream of values of `nValueBytes` each. A refused stream leaves the table unbound.
  bool Init(const BYTE* pStream, size_t nSize, size_t nValueBytes);

  bool IsBound() const { return m_pStream != nullptr; }
  uint32_t GetValueCount() const { return m_nValueCount; }

  // Consumes one code and gives its value's bytes. Null for the catch-all code, which leaves the
  // cursor sound, and for anything undecodable, which fails it.
  const BYTE* Read(BitCursor& in) const {
    if (!in.HasLookahead()) return ReadByRows(in);
    const uint32_t nEntry = m_shortCodes[in.Peek32() % m_shortCodes.size()];
    if (nEntry == 0) return ReadLongCode(in);
    return in.Skip(nEntry & LowBitsMask(kLengthBits)) ? m_pStream + (nEntry >> kLengthBits)
                                                      : nullptr;
  }

  // The value of a code aligned to the top bit, or null. `nBits` receives the code's length.
  const BYTE* Decode(uint32_t nCode, size_t& nBits) const;

  // The value of a table of one, which takes no bits; null for any other table.
  const BYTE* GetSingleValue() const;

 private:
  static constexpr uint32_t kShortCodeBits = 8;
  static constexpr uint32_t kLengthBits = 4;

  bool Bind(const BYTE* pStream, size_t nSize, size_t nValueBytes);
  bool AreRowsSound() const;
  void IndexShortCodes();

  HuffmanLookupTableRow RowAt(uint32_t nRow) const;
  uint32_t PointersEnd(uint32_t nRow) const;
  uint32_t FindRow(uint32_t nCode, uint32_t nFirstRow) const;
  uint32_t FindPointer(uint32_t nRow, uint32_t nCode) const;
  const BYTE* ValueAt(uint32_t nPointerPos) const;

  const BYTE* ReadByRows(BitCursor& in) const;
  const BYTE* ReadLongCode(BitCursor& in) const;

  const BYTE* m_pStream = nullptr;
  HuffmanStreamHeader m_header = {};
  uint32_t m_nValueCount = 0;
  // No code that is missing from m_shortCodes lies in a row before this one.
  uint32_t m_nFirstUnindexedRow = 0;
  // By the next bits of a record: the value's position above the code's length, or 0.
  std::array<uint32_t, 1 << kShortCodeBits> m_shortCodes = {};
};
