#include "utility/enum_trie/bin_enum_trie.h"

#include "common/bits/bit_cursor.h"
#include "trie_file.h"

int BinEnumTrie::Init(const BYTE* pImage, size_t nSize) {
  *this = {};
  BitCursor in(pImage, nSize);
  const uint32_t nEntryCount = in.U32();
  const uint32_t nStringCount = in.U32();
  in.Fit(nEntryCount, EnumEntry::kStoredBytes * kBitsPerByte);
  // Every string but the empty one ends at an entry of its own.
  if (!in.Ok() || nStringCount > nEntryCount + 1) return 0;
  m_pEntries = in.AlignedBytes(nEntryCount * EnumEntry::kStoredBytes);
  m_nEntryCount = nEntryCount;
  m_nStringCount = nStringCount;
  return 1;
}

int BinEnumTrie::InitDataFromFile(const char* szPath) {
  TrieFile file = OpenTrieFile(szPath);
  if (!Init(file.pImage, file.nSize)) return 0;
  m_pFile = std::move(file.pStream);
  return 1;
}

void BinEnumTrie::Init(const PackedEnumTrie& packed) {
  *this = {};
  m_pPacked = &packed;
  m_nEntryCount = packed.GetEntryCount();
  m_nStringCount = packed.GetStringCount();
}
