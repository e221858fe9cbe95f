/*
 * Holds a trie's entries in groups that still allow direct access by index: a link entry takes one
 * byte, its symbol, and any other is stored whole in m_vWhole.
 */
#include "utility/enum_trie/packed_enum_trie.h"

#include "utility/enum_trie/bin_enum_trie.h"

PackedEnumTrie::PackedEnumTrie(const BinEnumTrie& trie)
    : m_nEntryCount(trie.GetEntryCount()),
      m_nStringCount(trie.GetStringCount()),
      m_vGroups((m_nEntryCount + kGroupSize - 1) / kGroupSize) {
  for (uint32_t i = 0; i < m_nEntryCount; ++i) {
    Group& group = m_vGroups[i / kGroupSize];
    const uint32_t nPlace = i % kGroupSize;
    if (nPlace == 0) group.m_nFirstWhole = static_cast<uint32_t>(m_vWhole.size());

    EnumEntry entry;
    trie.ParseEntry(i, entry);
    if (entry.IsLink()) {
      group.m_aBytes[nPlace] = entry.nSymbol;
    } else {
      group.m_nWholeBits |= 1u << nPlace;
      // The byte counts from the group's first whole entry: with whole entries at places 0 and 2
      // and a link at 1, the bytes are 0, the symbol and 1.
      group.m_aBytes[nPlace] = static_cast<uint8_t>(m_vWhole.size() - group.m_nFirstWhole);
      entry.Store(m_vWhole.emplace_back().data());
    }
  }
  m_vWhole.shrink_to_fit();
}

// The index is not checked and has to be below the entry count.
EnumEntry PackedEnumTrie::GetEntry(uint32_t nIndex) const {
  const Group& group = m_vGroups[nIndex / kGroupSize];
  const uint32_t nPlace = nIndex % kGroupSize;
  const uint8_t nByte = group.m_aBytes[nPlace];
  if (!(group.m_nWholeBits >> nPlace & 1)) return EnumEntry::Link(nByte);
  return EnumEntry::Load(m_vWhole[group.m_nFirstWhole + nByte].data());
}
