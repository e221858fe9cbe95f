// A view of a sorted table of texts in an encoding's common data, each with a match value. The
// table has 8-byte entries {u32 match, u32 offset of the text in a pool} and one more to close it;
// a text runs up to the next entry's offset. It is sorted by text, or by the homophone keys that
// the texts start with.
//
// The array borrows the bytes. Once it is bound, any number of threads may read it.
#pragma once

#include <string>
#include <string_view>

#include "common/base/types.h"
#include "utility/pinyin/pointer_word.h"

class PrefixArray {
 public:
  // Binds a table within a stored block that is also its pool. False, with the array empty, unless
  // the table and all its texts lie within the block.
  bool Bind(const BYTE* pBlock, size_t nBlockSize, uint32_t nTableOffset, uint32_t nCount);
  // Binds tables that the caller vouches for, at any alignment. A count of 0 unbinds them, but
  // leaves Size as it was.
  void Set(const void* pEntries, const char* pPool, uint32_t nCount);

  bool Validate() const { return m_pEntries && m_pPool && m_nCount != 0; }
  uint32_t Size() const { return m_nCount; }
  // The closing entry, whose index is Size, counts as valid.
  bool IsValidIndex(int nIndex) const {
    return nIndex >= 0 && static_cast<uint32_t>(nIndex) <= m_nCount;
  }

  // 0 beyond the closing entry.
  uint32_t GetMatch(uint32_t nIndex) const;
  // An entry's text, or its first nMaxLength bytes; empty from the closing entry on.
  std::string Prefix(uint32_t nIndex, uint32_t nMaxLength = UINT32_MAX) const {
    return std::string(TextOf(nIndex).substr(0, nMaxLength));
  }
  // kNoHomophone from the closing entry on.
  uint16_t PrefixForPinyin(uint32_t nIndex) const;

  // The first entry whose text is greater, or not less; Size when there is none.
  int UpperBound(std::string_view strText) const;
  int LowerBound(std::string_view strText) const;
  // The last entry whose text is not greater; 0 when there is none.
  uint32_t Find(std::string_view strText) const;
  // An entry with that homophone key, or -1.
  int Find(uint16_t nKey) const;

 private:
  struct Entry {
    uint32_t nMatch;
    uint32_t nTextOffset;
  };
  static_assert(sizeof(Entry) == 8);

  int BoundCount() const { return Validate() ? static_cast<int>(m_nCount) : 0; }
  Entry EntryAt(uint32_t nIndex) const;
  std::string_view TextOf(uint32_t nIndex) const;

  uint32_t m_nCount = 0;
  const BYTE* m_pEntries = nullptr;
  const char* m_pPool = nullptr;
};
