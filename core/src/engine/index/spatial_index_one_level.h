// The spatial index of small feature sets: one array of items, held whole in memory.
#pragma once

#include <vector>

#include "engine/index/spatial_index.h"

class SpatialIndexOneLevel final : public SpatialIndex {
 public:
  SpatialIndexOneLevel(InputStream* pStream, const SpatialIndexHeader& header);

  FilePosition GetFeatAddress(InputStream* pStream, uint32_t nIndex) const override;
  FilePosition GetFeatAddress(InputStream* pStream, uint32_t nIndex,
                              uint32_t& nSize) const override;
  SpatialKey GetFeatKey(InputStream* pStream, uint32_t nIndex) const override;
  uint32_t GetType() const override { return kOneLevel; }
  std::unique_ptr<SpatialSearcher> CreateSearcher(VeskReaderImpl* pReader,
                                                  uint16_t nSetId) const override;

  uint32_t GetFeatCount() const { return static_cast<uint32_t>(m_vItems.size()) - 1; }

  // The length of a feature's record; 0 when it has none.
  uint32_t GetFeatSize(uint32_t nIndex) const;

  // The features are followed by an end item, whose address is the end of the last record.
  const SpatialKeyDwordItem* GetItem() const { return m_vItems.data(); }
  const SpatialKeyDwordItem* GetItem(uint32_t nIndex) const {
    return nIndex < m_vItems.size() ? &m_vItems[nIndex] : nullptr;
  }

 private:
  std::vector<SpatialKeyDwordItem> m_vItems;
};
