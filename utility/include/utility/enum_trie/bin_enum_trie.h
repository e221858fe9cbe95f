// A view of an enumerated trie image: the entry count, the string count and the entries.
// EnumTrieSearcher does the lookups.
//
// An image in memory is borrowed; one from a file is kept alive by the view and its copies. Once
// bound the view may be used by any number of threads. Unbound, it is an empty trie.
#pragma once

#include <memory>

#include "utility/enum_trie/enum_entry.h"
#include "utility/enum_trie/packed_enum_trie.h"

class InputStream;

class BinEnumTrie {
 public:
  // Both give 1, or 0 and an unbound view when the image is missing or cannot hold its counts.
  int Init(const BYTE* pImage, size_t nSize);
  int InitDataFromFile(const char* szPath);
  // Binds a packed copy, which is borrowed like an image.
  void Init(const PackedEnumTrie& packed);

  uint32_t GetEntryCount() const { return m_nEntryCount; }
  // An empty string that was given to the builder counts here, although it is not stored.
  uint32_t GetStringCount() const { return m_nStringCount; }

  // The index has to be below the entry count.
  void ParseEntry(uint32_t nIndex, EnumEntry& entry) const {
    entry = m_pPacked ? m_pPacked->GetEntry(nIndex)
                      : EnumEntry::Load(m_pEntries + size_t{nIndex} * EnumEntry::kStoredBytes);
  }

 private:
  std::shared_ptr<InputStream> m_pFile;
  const BYTE* m_pEntries = nullptr;
  const PackedEnumTrie* m_pPacked = nullptr;
  uint32_t m_nEntryCount = 0;
  uint32_t m_nStringCount = 0;
};
