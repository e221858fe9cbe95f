// Hands out the cells of a key space by their distance from a centre, which may lie anywhere on
// earth. It borrows the generator.
#pragma once

#include <optional>

#include "common/geometry/bin_point.h"
#include "common/geometry/bin_rectangle.h"
#include "engine/search/key_range_set.h"

// The box around all that lies within a distance of the centre; none when it would pass a pole or
// the 180th meridian.
std::optional<BinRectangle> BoxOfReach(const BinPoint& center, uint64_t nMeters);

class NearestCells {
 public:
  NearestCells(const SpatialKeyGenerator& generator, const BinPoint& center);

  // The key of the nearest cell outside `vSearched`, with in `nBound` a distance in metres that no
  // point of that cell or of a later one falls short of. When no cell is left: kNoSpatialKey and
  // kUnknownDistance.
  SpatialKey Next(const KeyRanges& vSearched, uint64_t& nBound) const;

 private:
  const SpatialKeyGenerator& m_generator;
  BinPoint m_start;          // The centre, moved into the key space.
  double m_dShift;           // How far the generator may move a feature to key it.
  double m_dDetour = 0;      // How far the centre was moved.
  double m_dToCoverage = 0;  // The least distance from the centre to any feature.
  double m_dToMoved = 0;     // The least distance from the centre to any feature moved to key it.
};
