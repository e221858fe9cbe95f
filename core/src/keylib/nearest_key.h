// Finds the cell nearest to a point among those not yet visited, which lets a search grow outward
// cell by cell. Nothing is allocated and the handle is only read.

#pragma once

#include <cstdint>
#include <vector>

#include "keylib/key_handle.h"

namespace KeyLib {

constexpr uint64_t kNoDistance = ~uint64_t{0};

// The key outside `vVisited` (ascending, disjoint) whose cell's margin box is nearest, down to
// level `nDepthLimit`, and that distance in whole metres. Of equally near cells the deepest wins.
// With every key visited the outputs are kNoKey and kNoDistance. Returns kBadGeometry, with the
// outputs untouched, for a point outside the key box.
int keyNearest(const EnvStruct& handle, KeyPoint point, const std::vector<Range>& vVisited,
               int nDepthLimit, uint64_t& nDistance, Key& key);

}  // namespace KeyLib
