// The shapes of the lines that a reader's queries have looked at. A compact road takes its ends
// from its neighbours, so decoding it means reading several records, and most of the roads that a
// small box makes candidates of are decoded only to be turned down.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "common/base/feature_id.h"
#include "common/geometry/bin_polyline.h"
#include "engine/reader/reader_memo.h"

class VeskReader;

class LineMemo final : public ReaderMemo {
 public:
  explicit LineMemo(VeskReader&) {}

  // The points last until the next Keep.
  bool Find(FeatureId id, BinPolyline& line) const;
  // Passes over a long line, and forgets all others when it is full.
  void Keep(FeatureId id, const BinPolyline& line);

 private:
  struct Span {
    uint32_t m_nFirst;
    uint32_t m_nCount;
  };

  std::unordered_map<FeatureId, Span> m_spans;
  std::vector<BinPoint> m_vPoints;
};
