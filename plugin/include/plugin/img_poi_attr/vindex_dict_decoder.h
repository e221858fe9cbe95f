// A dictionary of entries of one size, which records select by an index of fixed width. It is
// stored as the 32-bit size of the entries in bytes, and the entries.
//
// The decoder owns its entries. Once loaded it may be used by any number of threads.
#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "common/bits/bit_cursor.h"
#include "plugin/base/common_data_reader.h"

template <class T>
class VIndexDictDecoder {
 public:
  // Damage fails `in` and leaves the dictionary empty.
  void Load(CommonDataReader& in) {
    const uint32_t nBytes = in.U32();
    if (nBytes % sizeof(T) != 0) in.Fail();
    Init(in.Array<T>(nBytes / sizeof(T)));
  }

  // The same from a stream. Gives the bytes of the dictionary, or 0.
  uint32_t ReadFrom(InputStream* pIn, FilePosition nOffset) {
    CommonDataReader in(pIn, nOffset);
    Load(in);
    return static_cast<uint32_t>(std::max(in.BytesRead(), 0));
  }

  uint32_t GetIndexBits() const { return m_nIndexBits; }

  // An empty dictionary leaves `entry` alone. An index without an entry fails the cursor.
  bool Read(BitCursor& in, T& entry) const {
    if (m_vEntries.empty()) return in.Ok();
    const uint32_t nIndex = in.Bits(m_nIndexBits);
    if (nIndex >= m_vEntries.size()) in.Fail();
    if (in.Ok()) entry = m_vEntries[nIndex];
    return in.Ok();
  }

  // The same for a buffer that the caller vouches for.
  bool DecodeFrom(const BYTE* pData, uint32_t nBitOffset, T& entry) const {
    BitCursor in = BitCursor::Unbounded(pData, nBitOffset);
    return Read(in, entry);
  }

 private:
  // Stored indexes are as wide as the count, not as the highest index: 8 entries take 4 bits.
  void Init(std::vector<T> vEntries) {
    m_vEntries = std::move(vEntries);
    m_nIndexBits = m_vEntries.size() > 1 ? SignificantBits(m_vEntries.size()) : 0;
  }

  std::vector<T> m_vEntries;
  uint32_t m_nIndexBits = 0;
};
