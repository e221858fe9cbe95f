// The cells that a reader has looked up last. Coordinates are stored relative to their feature's
// cell, and neighbouring features share it, so the same few are asked for again and again.
#pragma once

#include <array>
#include <cstdint>

#include "common/base/feature_id.h"
#include "common/geometry/bin_point.h"
#include "engine/key/spatial_key_generator.h"

class QuadCellCache {
 public:
  struct Cell {
    bool m_bFound = false;
    BinPoint m_lower;
    BinPoint m_upper;
    unsigned m_nLevel = 0;
  };

  // `keys` is the generator of the set. The result lasts until the next call.
  const Cell& Get(uint16_t nSetId, const SpatialKeyGenerator& keys, SpatialKey nKey, bool bExactBox,
                  int nLevelLimit) {
    Entry& entry = m_aEntries[PlaceOf(nSetId, nKey, bExactBox, nLevelLimit)];
    if (entry.m_nKey != nKey || entry.m_nSetId != nSetId || entry.m_bExactBox != bExactBox ||
        entry.m_nLevelLimit != nLevelLimit) {
      entry = {nKey, nLevelLimit, nSetId, bExactBox, {}};
      Cell& cell = entry.m_cell;
      cell.m_bFound = keys.QueryQuadcell(nKey, cell.m_lower, cell.m_upper, cell.m_nLevel, bExactBox,
                                         nLevelLimit);
    }
    return entry.m_cell;
  }

  void Clear() { m_aEntries = {}; }

 private:
  static constexpr uint32_t kPlaceBits = 7;

  struct Entry {
    SpatialKey m_nKey = kNoSpatialKey;
    int m_nLevelLimit = 0;
    uint16_t m_nSetId = FeatureId::kInvalidSetId;
    bool m_bExactBox = false;
    Cell m_cell;
  };

  static uint32_t PlaceOf(uint16_t nSetId, SpatialKey nKey, bool bExactBox, int nLevelLimit) {
    constexpr uint32_t kGoldenRatio = 0x9E3779B1;
    const uint32_t nVariant = (static_cast<uint32_t>(nLevelLimit) + nSetId) * 2 + bExactBox;
    return (static_cast<uint32_t>(nKey) + nVariant * kGoldenRatio) * kGoldenRatio >>
           (32 - kPlaceBits);
  }

  std::array<Entry, 1 << kPlaceBits> m_aEntries;
};
