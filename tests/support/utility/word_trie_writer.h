// Writes the images that BufferedListTrie and BufferedLzTrie read. A word's key is its place in the
// set. Words must not be empty.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "support/common/bytes.h"
#include "utility/trie/buffered_resource.h"

namespace test {

Bytes WriteListTrie(const std::set<std::string>& words);

// Endings that occurred before become back-references of length 0.
Bytes WriteLzTrie(const std::set<std::string>& words);

// One position of an LZ trie's sequence, for images that are laid out by hand.
struct LzPosition {
  static LzPosition Inner(char cSymbol) { return {static_cast<BYTE>(cSymbol), true, false}; }
  static LzPosition Leaf(char cSymbol) { return {static_cast<BYTE>(cSymbol), false, true}; }
  static LzPosition Reference(uint32_t nTarget, uint32_t nLength) {
    return {0, false, false, 0, 0, nTarget, nLength};
  }
  LzPosition WithSibling(uint32_t nSiblingDistance, uint32_t nOwnWords) const {
    return {nSymbol, bChildren, bEnd, nSiblingDistance, nOwnWords};
  }

  bool IsReference() const { return !bChildren && !bEnd; }

  BYTE nSymbol = 0;
  bool bChildren = false;
  bool bEnd = false;
  uint32_t nDistance = 0;  // to the next sibling; 0 for none
  uint32_t nWords = 0;     // in the subtree; stored only with a sibling
  uint32_t nTarget = 0;
  uint32_t nLength = 0;
};

// The root is added at position 0, so the first of vPositions is position 1.
Bytes WriteLzTrieSequence(const std::vector<LzPosition>& vPositions, uint32_t nWordCount);

// A copy of the bytes in a buffer of exactly their size.
ResourcePiece ToPiece(const Bytes& bytes);

}  // namespace test
