// A copy of an enumerated trie in less than half the memory of its image, for the street names of
// a region, which run to many megabytes. A BinEnumTrie reads it as it would the image.
//
// Most entries are links: they lead to their only child and end no string. Of these only the
// symbol is kept. Any number of threads may read it.
#pragma once

#include <array>
#include <vector>

#include "utility/enum_trie/enum_entry.h"

class BinEnumTrie;

class PackedEnumTrie {
 public:
  explicit PackedEnumTrie(const BinEnumTrie& trie);

  uint32_t GetEntryCount() const { return m_nEntryCount; }
  uint32_t GetStringCount() const { return m_nStringCount; }

  // The index has to be below the entry count.
  EnumEntry GetEntry(uint32_t nIndex) const;

 private:
  static constexpr uint32_t kGroupSize = 32;

  struct Group {
    uint32_t m_nWholeBits = 0;  // which of its entries are no links
    uint32_t m_nFirstWhole = 0;
    // A link's symbol, or how far behind the group's first whole entry this one is kept.
    std::array<uint8_t, kGroupSize> m_aBytes{};
  };

  uint32_t m_nEntryCount;
  uint32_t m_nStringCount;
  std::vector<Group> m_vGroups;
  std::vector<std::array<BYTE, EnumEntry::kStoredBytes>> m_vWhole;
};
