// Searches a one-level spatial index, without reading the file.
#pragma once

#include "engine/index/spatial_index_one_level.h"
#include "engine/search/spatial_index_searcher.h"

// As the items ascend by key, the features of a range form a single run, which SeekRange finds and
// NextRun hands out once.
class SpatialSearcherOneLevel final : public SpatialIndexSearcher {
 public:
  explicit SpatialSearcherOneLevel(const SpatialIndexOneLevel& index) : m_index(index) {}

  const SpatialIndex* GetSpatialIndex() const override { return &m_index; }
  FilePosition GetFeatAddress(uint32_t nIndex) const override;
  SpatialKey GetFeatKey(uint32_t nIndex) const override;

 private:
  SpatialKeyRange KeySpan() const override;
  void SeekRange(StoredRange range) override;
  bool NextRun(Run& run) override;

  const SpatialIndexOneLevel& m_index;
  // Empty before SeekRange and again after NextRun.
  Run m_pending;
};
