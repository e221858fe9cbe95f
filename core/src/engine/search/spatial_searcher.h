// Yields the indexes of the features of one set that may meet one query. The hits are candidates:
// their cells meet the query's shape, and their geometry may or may not.
//
// A searcher is shaped once, then drained. It borrows its index and its reader, and is used by
// that reader's thread. The reader may be used for anything else between two steps.
#pragma once

#include <cstdint>

#include "common/base/feature_id.h"
#include "common/base/types.h"
#include "common/geometry/bin_band_hull.h"
#include "common/geometry/bin_point.h"
#include "common/geometry/bin_rectangle.h"
#include "engine/search/search_result.h"

class SpatialIndex;

class SpatialSearcher {
 public:
  // What Next and NextScanAll give once nothing is left.
  static constexpr uint32_t kEnd = FeatureId::kInvalidIndex;

  virtual ~SpatialSearcher() = default;

  virtual void Reset() = 0;

  virtual void SetBox(const BinRectangle& box) = 0;
  virtual void SetBandHull(const BinBandHull& hull) = 0;
  virtual void SetPoint(const BinPoint& point) = 0;

  virtual uint32_t Next() = 0;

  // As Next, whatever the shape.
  virtual uint32_t NextScanAll() = 0;

  virtual const SpatialIndex* GetSpatialIndex() const = 0;

  // The position, among the keys of the pattern, of the one whose hits are being yielded, with that
  // key in `nKey`. Without one: -1, and `nKey` untouched.
  virtual int GetCurrentAttrKey(int& /*nKey*/) const { return -1; }

  virtual const SearchResult* GetSearchResult() const = 0;
};
