// The stored entry of the enumerated tries. Entries are nodes in preorder, so a node's first child
// is the next entry; siblings ascend by symbol.
#pragma once

#include <cstdint>

#include "common/base/types.h"

struct EnumEntry {
  static constexpr uint32_t kStoredBytes = 6;
  static constexpr uint32_t kMaxAddress = (1 << 22) - 1;
  static constexpr uint32_t kMaxDescendants = 0xFFFF;

  // The distance to the next sibling, 0 for none. A first entry without one holds the entry count.
  uint32_t nAddress = 0;
  // The strings that end strictly below. Only entries with an address keep this count.
  uint32_t nDescendants = 0;
  uint8_t nSymbol = 0;
  bool bContinuation = false;
  bool bEndOfWord = false;

  static EnumEntry Load(const BYTE* pStored) {
    EnumEntry entry;
    entry.nSymbol = pStored[0];
    entry.nAddress = (pStored[1] | pStored[2] << 8 | pStored[3] << 16) & kMaxAddress;
    entry.bContinuation = pStored[3] & kContinuationFlag;
    entry.bEndOfWord = pStored[3] & kEndOfWordFlag;
    entry.nDescendants = pStored[4] | pStored[5] << 8;
    return entry;
  }

  void Store(BYTE* pStored) const {
    pStored[0] = nSymbol;
    pStored[1] = static_cast<BYTE>(nAddress);
    pStored[2] = static_cast<BYTE>(nAddress >> 8);
    pStored[3] = static_cast<BYTE>(nAddress >> 16 | (bContinuation ? kContinuationFlag : 0) |
                                   (bEndOfWord ? kEndOfWordFlag : 0));
    pStored[4] = static_cast<BYTE>(nDescendants);
    pStored[5] = static_cast<BYTE>(nDescendants >> 8);
  }

  // A link holds nothing but its symbol and the way to its child.
  static EnumEntry Link(uint8_t nSymbol) { return {0, 0, nSymbol, true, false}; }
  bool IsLink() const { return bContinuation && !bEndOfWord && nAddress == 0 && nDescendants == 0; }

  // Only the LZ tries have pointers.
  bool IsPointer() const { return !bContinuation && !bEndOfWord; }

 private:
  static constexpr BYTE kContinuationFlag = 0x40;
  static constexpr BYTE kEndOfWordFlag = 0x80;
};
