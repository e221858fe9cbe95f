// Traces the rings of a polygon within one child cell: along the polygon's edges while they stay in
// the child, and clockwise along the parent's midlines from where a ring leaves to where the next
// one enters.

#pragma once

#include "keylib/polygon_piece.h"
#include "keylib/quad_boundary.h"

namespace KeyLib {

// The part of the list's piece in `childBox`, which has the list's centre as a corner. Rings
// without area are dropped. Where rounding on coarser levels has made rings overlap near the
// midlines, each keeps its share of the overlap; where it has turned a stretch inside out, that
// stretch is left out. Raises KeyFatalError when the rings cannot be followed, as happens when they
// overlap elsewhere or run the wrong way round.
TempPolygonCell generateChildPolygonCell(const QuadBoundaryList& list, const KeyBox& childBox);

}  // namespace KeyLib
