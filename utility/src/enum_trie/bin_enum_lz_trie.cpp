#include "utility/enum_trie/bin_enum_lz_trie.h"

#include "common/bits/bit_cursor.h"
#include "trie_file.h"

namespace {

constexpr uint32_t kReservedBytes = 4;
// Each possible first byte can be a string and have the most descendants.
constexpr uint32_t kMaxStrings = (UINT8_MAX + 1) * (EnumEntry::kMaxDescendants + 1);

}  // namespace

int BinEnumLzTrie::Init(const BYTE* pImage, size_t nSize) {
  *this = {};
  if (Bind(pImage, nSize)) return 1;
  *this = {};
  return 0;
}

bool BinEnumLzTrie::Bind(const BYTE* pImage, size_t nSize) {
  BitCursor in(pImage, nSize);
  m_nStringCount = in.U32();
  m_nPositionCount = in.U32();
  m_nIndexBits = in.U8();
  if (m_nStringCount > kMaxStrings || m_nIndexBits > kMaxFieldBits) return false;
  m_pIndex = in.AlignedBytes(BytesForBits(in.Fit(m_nPositionCount, m_nIndexBits) * m_nIndexBits));
  m_nEntryBytes = in.U8();
  in.Skip(kReservedBytes * kBitsPerByte);
  if (m_nPositionCount == 0) return in.Ok();
  if (m_nEntryBytes < EnumEntry::kStoredBytes) return false;
  m_nEntryCount = in.BitsLeft() / kBitsPerByte / m_nEntryBytes;
  m_pEntries = in.AlignedBytes(m_nEntryCount * m_nEntryBytes);
  return in.Ok();
}

int BinEnumLzTrie::InitDataFromFile(const char* szPath) {
  TrieFile file = OpenTrieFile(szPath);
  if (!Init(file.pImage, file.nSize)) return 0;
  m_pFile = std::move(file.pStream);
  return 1;
}
