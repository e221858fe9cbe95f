/*
 * Reads the whole item array once, in the constructor, and answers every later call from memory,
 * so the stream passed to a getter goes unused. The length of a record is the distance from its
 * address to that of the next item.
 */
#include "engine/index/spatial_index_one_level.h"

#include "engine/index/stored_items.h"
#include "engine/search/spatial_searcher_one_level.h"

SpatialIndexOneLevel::SpatialIndexOneLevel(InputStream* pStream, const SpatialIndexHeader& header)
    : SpatialIndex(header) {
  uint32_t nCount = 0;
  if (ReadItem(pStream, header.m_nDataOffset, nCount)) {
    // One more than the count, for the end item. The sum is made in 64 bits, so a count of
    // 0xFFFFFFFF does not wrap to 0.
    m_vItems = ReadItems<SpatialKeyDwordItem>(
        pStream, uint64_t{header.m_nDataOffset} + sizeof nCount, uint64_t{nCount} + 1);
  }
  // GetFeatCount subtracts 1 from the size, so an empty array would report 4294967295 features.
  if (m_vItems.empty()) m_vItems.emplace_back();
}

FilePosition SpatialIndexOneLevel::GetFeatAddress(InputStream*, uint32_t nIndex) const {
  const SpatialKeyDwordItem* pItem = GetItem(nIndex);
  return pItem ? pItem->m_nAddress : 0;
}

FilePosition SpatialIndexOneLevel::GetFeatAddress(InputStream*, uint32_t nIndex,
                                                  uint32_t& nSize) const {
  if (nIndex >= GetFeatCount()) return 0;
  const FilePosition nAddress = m_vItems[nIndex].m_nAddress;
  const FilePosition nEnd = m_vItems[nIndex + 1].m_nAddress;
  // Addresses that run backwards give no record, and nSize keeps the caller's value.
  if (nEnd < nAddress) return 0;
  nSize = nEnd - nAddress;
  return nAddress;
}

uint32_t SpatialIndexOneLevel::GetFeatSize(uint32_t nIndex) const {
  uint32_t nSize = 0;
  GetFeatAddress(nullptr, nIndex, nSize);
  return nSize;
}

SpatialKey SpatialIndexOneLevel::GetFeatKey(InputStream*, uint32_t nIndex) const {
  const SpatialKeyDwordItem* pItem = GetItem(nIndex);
  return WidenKey((pItem ? *pItem : SpatialKeyDwordItem()).m_nKey);
}

std::unique_ptr<SpatialSearcher> SpatialIndexOneLevel::CreateSearcher(VeskReaderImpl*,
                                                                      uint16_t) const {
  return std::make_unique<SpatialSearcherOneLevel>(*this);
}
