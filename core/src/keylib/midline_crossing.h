// Cuts the segments of a shape where they cross a cell's two midlines, so that each lies in one
// child. Shared by the cutting of polylines and polygons.

#pragma once

#include <optional>
#include <vector>

#include "keylib/object_cells.h"
#include "keylib/scratch_stack.h"

namespace KeyLib {

// Where the segment crosses the vertical line at `nX`, or the horizontal one at `nY`, strictly
// between its ends. The other coordinate is truncated.
std::optional<KeyPoint> xIntersection(int32_t nX, KeyPoint from, KeyPoint to);
std::optional<KeyPoint> yIntersection(int32_t nY, KeyPoint from, KeyPoint to);

// What the scratch block of a cut has beyond the needs of its shape, in bytes.
constexpr uint64_t kSpareScratch = 1'000'000;

inline void copyPolylineVertex(CellVertex& to, const CellVertex& from) { to = from; }

// A new vertex, and an entry that repeats an existing one. Null when the stack is exhausted.
// Lines and polygons have the same vertices, so these serve both.
CellVertex* createPolylineCellVertex(Stack& stack, KeyPoint point, int32_t nIndex);
CellVertex* createCellReferenceVertex(Stack& stack, const CellVertex& vertex);

// `vCut` becomes the entries with every crossing inserted. A crossing takes the index of its
// segment's start. Returns kSuccess or kOutOfMemory.
int insertMidlineCrossings(const std::vector<CellVertex>& vEntries, KeyPoint midpoint,
                           ScratchBlock& scratch, std::vector<CellVertex>& vCut);

}  // namespace KeyLib
