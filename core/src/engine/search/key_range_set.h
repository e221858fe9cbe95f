// Sets of spatial keys, held as ranges that ascend and do not overlap, and the sets that the shapes
// of queries ask for.
#pragma once

#include <vector>

#include "engine/key/spatial_key_generator.h"

using KeyRanges = std::vector<SpatialKeyRange>;
using KeyBoxes = std::vector<KeyLib::Box<KeyLib::PointLL>>;

// The parts of a shape that lie in the generator's box: none, one, or two when that box crosses the
// 180th meridian.
KeyBoxes ClipToKeyBox(const SpatialKeyGenerator& generator, const BinRectangle& box);
KeyBoxes ClipToKeyBox(const SpatialKeyGenerator& generator, const BinPoint& point);

// The keys of everything within the corridor, also across the 180th meridian.
KeyRanges KeysOfCorridor(const SpatialKeyGenerator& generator, const BinBandHull& hull);

// The keys of everything that meets one of the boxes. Those outside `wanted` may be left out.
KeyRanges KeysOfBoxes(const SpatialKeyGenerator& generator, const KeyBoxes& vBoxes,
                      SpatialKeyRange wanted = KeyLib::kAllKeys);

// Adds a range, which absorbs those that it overlaps or touches.
void AddRange(KeyRanges& vRanges, SpatialKeyRange range);

// The keys of `vRanges` that are not in `vRemoved`.
KeyRanges Difference(const KeyRanges& vRanges, const KeyRanges& vRemoved);

// The keys that are in exactly one of the two.
KeyRanges SymmetricDifference(const KeyRanges& vFirst, const KeyRanges& vSecond);

// The longest range around a key that the set does not hold, nor any other key of the range.
SpatialKeyRange GapAround(const KeyRanges& vRanges, SpatialKey nKey);
