// The packing of an attribute index's postings: ascending feature indexes, stored as residuals
// from the straight line between the first and the last. Nothing here has state.
#pragma once

#include <vector>

#include "common/base/types.h"

// The header of a third-level block. The residuals of all elements but the first and the last
// follow it.
struct AttrIndex3rdLv {
  static constexpr uint32_t kMaxElements = 0xFFFFFF;

  uint32_t Width() const { return m_nWidthAndCount & 0xFF; }
  uint32_t Count() const { return m_nWidthAndCount >> kBitsPerByte; }
  void SetShape(uint32_t nWidth, uint32_t nCount) {
    m_nWidthAndCount = nCount << kBitsPerByte | nWidth;
  }

  // The size of the block, with this header.
  uint32_t TotalSize() const;

  // Where the line puts an element.
  uint32_t GetEst(uint32_t nElement) const {
    return Count() <= 1 ? 0 : m_nFirst + nElement * ((m_nLast - m_nFirst) / (Count() - 1));
  }

  uint32_t m_nFirst = 0;
  uint32_t m_nLast = 0;
  int32_t m_nBias = 0;
  uint32_t m_nWidthAndCount = 0;
};
static_assert(sizeof(AttrIndex3rdLv) == 16);

// A feature that is filed under an attribute key.
struct AttrIndexItem {
  uint32_t m_nSpatialKey = 0;
  uint32_t m_nFeatIndex = 0;
};

class FeatIndexCompress {
 public:
  // `pData` holds all the residuals that the header announces, of at most 32 bits each.
  static uint32_t UnPack(const AttrIndex3rdLv& header, const BYTE* pData, uint32_t nElement);
  static void UnCompress(const AttrIndex3rdLv& header, const BYTE* pData,
                         std::vector<uint32_t>& vIndexes);

  // Appends the blocks that hold the items, which ascend by feature index, and gives the size of
  // the largest.
  static uint32_t Compress(const AttrIndexItem* pItems, uint32_t nCount, uint32_t nMaxBlockSize,
                           std::vector<std::vector<BYTE>>& vBlocks);

  // The header of the block that stores the front of one or more items in the fewest bits each.
  static AttrIndex3rdLv FillData(const AttrIndexItem* pItems, uint32_t nCount,
                                 uint32_t nMaxBlockSize);
};
