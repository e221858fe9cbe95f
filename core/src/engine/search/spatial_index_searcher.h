// What the searchers of the two kinds of spatial index share. A shape becomes ranges of keys, and
// the features of one range lie side by side in the index, so the hits come as runs of consecutive
// feature indexes, in the order of their keys. Within a run the index is not looked at again.
#pragma once

#include "engine/search/key_range_set.h"
#include "engine/search/spatial_searcher.h"

class SpatialIndexSearcher : public SpatialSearcher {
 public:
  void Reset() override;

  void SetBox(const BinRectangle& box) override;
  void SetBandHull(const BinBandHull& hull) override;
  void SetPoint(const BinPoint& point) override;

  uint32_t Next() override;
  uint32_t NextScanAll() override;

  const SearchResult* GetSearchResult() const override { return &m_result; }

  // 0 and kNoSpatialKey for a feature that is not there. The key is the stored one, widened.
  virtual FilePosition GetFeatAddress(uint32_t nIndex) const = 0;
  virtual SpatialKey GetFeatKey(uint32_t nIndex) const = 0;

 protected:
  // Feature indexes from the first up to, but without, the end.
  struct Run {
    uint32_t m_nFirst = 0;
    uint32_t m_nEnd = 0;
  };

  // The keys that an index can store, both ends included.
  struct StoredRange {
    uint32_t m_nLow = 0;
    uint32_t m_nHigh = 0;
  };

  // No feature has a key outside this range.
  virtual SpatialKeyRange KeySpan() const { return KeyLib::kAllKeys; }

  // Starts on a range, whose runs NextRun then gives in turn; a run may be empty.
  virtual void SeekRange(StoredRange range) = 0;
  virtual bool NextRun(Run& run) = 0;

 private:
  bool NextBox();
  bool NextRange();
  uint32_t NextItem();

  KeyBoxes m_vBoxes;
  size_t m_nNextBox = 0;
  KeyRanges m_vRanges;
  size_t m_nNextRange = 0;
  bool m_bInRange = false;
  bool m_bScanning = false;
  Run m_run;
  SearchResult m_result;
};
