// What the lookups of the enumerated tries give. A trie numbers its strings from 1 in ascending
// order of their unsigned bytes, so those that share a prefix have consecutive ids.
#pragma once

#include <cstddef>
#include <cstdint>

// The id of a string that is not stored.
constexpr int kNoStringId = -1;

struct IdRange {
  static constexpr uint32_t kNone = 0xFFFFFFFF;

  uint32_t nFirst = kNone;
  uint32_t nCount = 0;

  friend bool operator==(IdRange a, IdRange b) {
    return a.nFirst == b.nFirst && a.nCount == b.nCount;
  }
};

// A stored string that a text starts with.
struct StoredPrefix {
  int nId = kNoStringId;
  size_t nLength = 0;
};
