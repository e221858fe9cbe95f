#include "utility/pinyin/prefix_array.h"

#include "common/bits/little_endian.h"

namespace {

// The first index below nCount that is not before the place sought, or nCount.
template <class IsBefore>
int FirstNotBefore(int nCount, IsBefore isBefore) {
  int nLow = 0;
  for (int nHigh = nCount; nLow < nHigh;) {
    const int nMiddle = nLow + (nHigh - nLow) / 2;
    if (isBefore(nMiddle)) {
      nLow = nMiddle + 1;
    } else {
      nHigh = nMiddle;
    }
  }
  return nLow;
}

}  // namespace

bool PrefixArray::Bind(const BYTE* pBlock, size_t nBlockSize, uint32_t nTableOffset,
                       uint32_t nCount) {
  *this = PrefixArray();
  if (nCount == 0) return true;
  if (nTableOffset + (uint64_t{nCount} + 1) * sizeof(Entry) > nBlockSize) return false;

  PrefixArray bound;
  bound.Set(pBlock + nTableOffset, reinterpret_cast<const char*>(pBlock), nCount);
  for (uint32_t i = 0; i < nCount; ++i) {
    if (bound.EntryAt(i).nTextOffset > bound.EntryAt(i + 1).nTextOffset) return false;
  }
  if (bound.EntryAt(nCount).nTextOffset > nBlockSize) return false;
  *this = bound;
  return true;
}

void PrefixArray::Set(const void* pEntries, const char* pPool, uint32_t nCount) {
  m_pEntries = nCount != 0 ? static_cast<const BYTE*>(pEntries) : nullptr;
  m_pPool = nCount != 0 ? pPool : nullptr;
  if (nCount != 0) m_nCount = nCount;
}

uint32_t PrefixArray::GetMatch(uint32_t nIndex) const {
  return Validate() && nIndex <= m_nCount ? EntryAt(nIndex).nMatch : 0;
}

uint16_t PrefixArray::PrefixForPinyin(uint32_t nIndex) const {
  const std::string_view strText = TextOf(nIndex);
  if (strText.size() < sizeof(uint16_t)) return kNoHomophone;
  return LoadLittleEndian<uint16_t>(reinterpret_cast<const BYTE*>(strText.data()));
}

int PrefixArray::UpperBound(std::string_view strText) const {
  return FirstNotBefore(BoundCount(), [&](int nIndex) { return TextOf(nIndex) <= strText; });
}

int PrefixArray::LowerBound(std::string_view strText) const {
  return FirstNotBefore(BoundCount(), [&](int nIndex) { return TextOf(nIndex) < strText; });
}

uint32_t PrefixArray::Find(std::string_view strText) const {
  const int nGreater = UpperBound(strText);
  return nGreater > 0 ? nGreater - 1 : 0;
}

// Stored indexes are keyed by the result, so among equal keys it has to be the one that this
// halving meets first.
int PrefixArray::Find(uint16_t nKey) const {
  if (nKey == kNoHomophone) return -1;
  for (int nLow = 0, nHigh = BoundCount() - 1; nLow <= nHigh;) {
    const int nMiddle = nLow + (nHigh - nLow) / 2;
    const uint16_t nFound = PrefixForPinyin(nMiddle);
    if (nFound == nKey) return nMiddle;
    if (nFound < nKey) {
      nLow = nMiddle + 1;
    } else {
      nHigh = nMiddle - 1;
    }
  }
  return -1;
}

PrefixArray::Entry PrefixArray::EntryAt(uint32_t nIndex) const {
  return LoadLittleEndian<Entry>(m_pEntries + size_t{nIndex} * sizeof(Entry));
}

std::string_view PrefixArray::TextOf(uint32_t nIndex) const {
  if (!Validate() || nIndex >= m_nCount) return {};
  const uint32_t nStart = EntryAt(nIndex).nTextOffset;
  return {m_pPool + nStart, EntryAt(nIndex + 1).nTextOffset - nStart};
}
