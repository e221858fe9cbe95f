// A view of a compressed enumerated trie; EnumLzTrieSearcher does the lookups. Equal entries are
// stored once, and a bit-packed index gives the entry at each position of the trie. Repeated runs
// of positions are replaced by a pointer entry, whose address is the position of the original:
//
//   symbol 0   one-way: the branch goes on there
//   symbol L   two-way: the L positions there stand in place of the pointer
//
// An image in memory is borrowed; one from a file is kept alive by the view and its copies. Once
// bound the view may be used by any number of threads. Unbound, it is an empty trie.
#pragma once

#include <memory>

#include "common/bits/bit_fields.h"
#include "utility/enum_trie/enum_entry.h"

class InputStream;

class BinEnumLzTrie {
 public:
  // Both give 1, or 0 and an unbound view when the image is missing or cannot hold its counts.
  int Init(const BYTE* pImage, size_t nSize);
  int InitDataFromFile(const char* szPath);

  uint32_t GetTrieIndexCount() const { return m_nPositionCount; }
  uint32_t GetStringCount() const { return m_nStringCount; }

  // The number of the entry at a position, which has to be below the index count.
  uint32_t ParseTrieIndex(uint32_t nPosition) const {
    return ReadBits(m_pIndex, nPosition * m_nIndexBits, m_nIndexBits);
  }

  // False for an entry outside the image.
  bool ParseEntry(EnumEntry& entry, uint32_t nNumber) const {
    if (nNumber >= m_nEntryCount) return false;
    entry = EnumEntry::Load(m_pEntries + nNumber * m_nEntryBytes);
    return true;
  }

  bool GetEntryUseTrieIndex(uint32_t nPosition, EnumEntry& entry) const {
    return nPosition < m_nPositionCount && ParseEntry(entry, ParseTrieIndex(nPosition));
  }

 private:
  bool Bind(const BYTE* pImage, size_t nSize);

  std::shared_ptr<InputStream> m_pFile;
  const BYTE* m_pIndex = nullptr;
  const BYTE* m_pEntries = nullptr;
  uint32_t m_nPositionCount = 0;
  uint32_t m_nIndexBits = 0;
  uint32_t m_nEntryCount = 0;
  uint32_t m_nEntryBytes = 0;
  uint32_t m_nStringCount = 0;
};
