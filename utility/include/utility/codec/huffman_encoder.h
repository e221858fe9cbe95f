// Writes the Huffman codes of values. It borrows a built tree, and never changes.
#pragma once

#include "common/bits/bit_fields.h"
#include "common/bits/little_endian.h"
#include "utility/codec/huff_tree.h"

// Stores all 32 bits of a word, so it needs five bytes from the one that holds the first bit.
inline void WriteCodeWord(BYTE* pTarget, size_t nBitOffset, uint32_t nWord) {
  BYTE bytes[sizeof nWord];
  StoreLittleEndian(bytes, nWord);
  WriteBits(pTarget + nBitOffset / kBitsPerByte, nBitOffset % kBitsPerByte, bytes, kMaxFieldBits);
}

template <class T>
class HuffmanEncoder {
 public:
  // Without a tree no value has a code.
  explicit HuffmanEncoder(const HuffTree<T>* pTree) {
    if (!pTree) return;
    m_pEncodeMap = &pTree->GetEncodeMap();
    m_catchAll = pTree->GetCatchAll();
    m_pCatchAllCode = FindCode(m_catchAll);
  }

  // Writes the value's code, or failing that the catch-all code, with the room that WriteCodeWord
  // needs. The one value of a table takes no bits. False when there is no code to write, with
  // `nBits` 0, and for the catch-all value itself, whose code is written.
  bool ToBits(const T& value, BYTE* pTarget, size_t& nBits, size_t nBitOffset) const {
    nBits = 0;
    if (!m_pEncodeMap) return false;
    const HuffmanCode* pCode = FindCode(value);
    if (m_pEncodeMap->size() == 1) return pCode != nullptr;
    if (!pCode) pCode = m_pCatchAllCode;
    if (!pCode) return false;

    nBits = pCode->size();
    const auto nCode = static_cast<uint32_t>(pCode->to_ulong());
    WriteCodeWord(pTarget, nBitOffset, ReverseCodeBits(nCode << (kMaxHuffmanCodeBits - nBits)));
    return !(value == m_catchAll);
  }

 private:
  // The order of T may look at less than its equality does.
  const HuffmanCode* FindCode(const T& value) const {
    const auto it = m_pEncodeMap->find(value);
    return it != m_pEncodeMap->end() && it->first == value ? &it->second : nullptr;
  }

  const typename HuffTree<T>::EncodeMap* m_pEncodeMap = nullptr;
  T m_catchAll = {};
  const HuffmanCode* m_pCatchAllCode = nullptr;
};
