// Cuts the segments of a shape where they cross a cell's two midlines, so that each lies in one
// child. Shared by the cutting of polylines and polygons.

#pragma once

#include <optional>
#include <vector>

#include "keylib/object_cells.h"

namespace KeyLib {

// Where the segment crosses the vertical line at `nX`, or the horizontal one at `nY`, strictly
// between its ends. The other coordinate is truncated.
std::optional<KeyPoint> xIntersection(int32_t nX, KeyPoint from, KeyPoint to);
std::optional<KeyPoint> yIntersection(int32_t nY, KeyPoint from, KeyPoint to);

// The entries with every crossing inserted. A crossing takes the index of its segment's start.
std::vector<CellVertex> withMidlineCrossings(const std::vector<CellVertex>& vEntries,
                                             KeyPoint midpoint);

}  // namespace KeyLib
