// Turns the Huffman codes of a record back into values, which are raw copies of stored bytes.
//
// The decoder borrows its stream and allocates nothing. Once bound it may be used by any number of
// threads. Unbound, it decodes nothing.
#pragma once

#include <cstring>
#include <type_traits>

#include "utility/codec/code_cursor.h"
#include "utility/codec/huffman_table.h"

template <class T>
class HuffmanDecoder {
  static_assert(std::is_trivially_copyable_v<T>);

 public:
  // False, and unbound, for a stream that is damaged or not exactly `nSize` bytes long.
  bool Init(const BYTE* pStream, size_t nSize) { return m_table.Init(pStream, nSize, sizeof(T)); }
  void Reset() { m_table = {}; }

  bool IsBound() const { return m_table.IsBound(); }

  // A table of one value gives it without reading a bit.
  uint32_t GetValueCount() const { return m_table.GetValueCount(); }

  // Reads one value. A code without one, the catch-all code included, fails the cursor.
  bool Read(BitCursor& in, T& value) const {
    if (ReadOrCatchAll(in, value)) return true;
    in.Fail();
    return false;
  }

  // The same, giving a default value on failure.
  T Read(BitCursor& in) const {
    T value{};
    Read(in, value);
    return value;
  }

  // For encodings that use the catch-all code as an escape: it gives false, but is consumed and
  // leaves the cursor sound.
  bool ReadOrCatchAll(BitCursor& in, T& value) const { return Copy(m_table.Read(in), &value); }

  // Decodes a code aligned to the top bit. False for the catch-all code, with `nBits` set.
  bool Decode(uint32_t nCode, size_t& nBits, T* pValue) const {
    return Copy(m_table.Decode(nCode, nBits), pValue);
  }

  // As Decode, but a table of one value gives it for 0 bits.
  bool FromCode(uint32_t nCode, size_t& nBits, T* pValue) const {
    nBits = 0;
    return Copy(m_table.GetSingleValue(), pValue) || Decode(nCode, nBits, pValue);
  }

  // As ReadOrCatchAll. `nBits` is 0 for an undecodable code.
  bool FromBits(const BYTE* pData, size_t nBitOffset, T& value, size_t& nBits,
                const BYTE* pEnd = nullptr) const {
    BitCursor in = CodeCursor(pData, nBitOffset, pEnd);
    const bool bHasValue = ReadOrCatchAll(in, value);
    nBits = BitsReadOr(in, 0);
    return bHasValue;
  }

 private:
  static bool Copy(const BYTE* pStored, T* pValue) {
    if (pStored) std::memcpy(static_cast<void*>(pValue), pStored, sizeof(T));
    return pStored != nullptr;
  }

  HuffmanTable m_table;
};
