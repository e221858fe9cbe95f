// Searches a two-level spatial index. It asks the reader for just those blocks that can hold keys
// of the shape; one that the reader cannot supply ends the search.
#pragma once

#include "engine/index/spatial_index_two_level.h"
#include "engine/search/spatial_index_searcher.h"

class SpatialSearcherTwoLevel final : public SpatialIndexSearcher {
 public:
  SpatialSearcherTwoLevel(const SpatialIndexTwoLevel& index, VeskReaderImpl* pReader,
                          uint16_t nSetId)
      : m_index(index), m_pReader(pReader), m_nSetId(nSetId) {}

  void Reset() override;

  const SpatialIndex* GetSpatialIndex() const override { return &m_index; }
  FilePosition GetFeatAddress(uint32_t nIndex) const override;
  SpatialKey GetFeatKey(uint32_t nIndex) const override;

 private:
  SpatialKeyRange KeySpan() const override;
  void SeekRange(StoredRange range) override;
  bool NextRun(Run& run) override;
  const SecondLevelBlock* NextBlock();
  bool UnPackItem(uint32_t nIndex, SpatialKeyDwordItem& item) const;

  const SpatialIndexTwoLevel& m_index;
  VeskReaderImpl* m_pReader;
  uint16_t m_nSetId;

  StoredRange m_range;
  uint32_t m_nNextBlock = 0;
  bool m_bFailed = false;
};
