// The key of a quad cell, by which the features of a set are ordered and found.

#pragma once

#include <cstdint>

#include "keylib/key_types.h"

using SpatialKey = uint64_t;

// The keys from `first` to `last`, both included. Ranges compare by `first`, then by `last`.
using SpatialKeyRange = KeyLib::Range;

constexpr SpatialKey kNoSpatialKey = KeyLib::kNoKey;
// What an index answers for a feature that is stored without a key.
constexpr SpatialKey kUnkeyedFeatureKey = kNoSpatialKey - 1;

// Wraps around when `b` is the larger.
constexpr SpatialKey SpatialKeyDiff(SpatialKey a, SpatialKey b) { return a - b; }
constexpr SpatialKey SpatialKeyAbsDiff(SpatialKey a, SpatialKey b) { return a < b ? b - a : a - b; }
