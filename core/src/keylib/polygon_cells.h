// Cuts a polygon into pieces of closed rings, one for each cell that it is indexed under. The
// chosen cells stay in the handle until its next cut.

#pragma once

#include <cstddef>

#include "keylib/key_handle.h"
#include "keylib/object_cells.h"
#include "keylib/polygon_piece.h"

namespace KeyLib {

// A piece is divided, down to the deepest level, while it has more than `nVertexLimit` vertices or
// leaves more of its cell empty than the handle's resolution allows. It then goes to the deepest
// cell that holds it whole. Returns the number of cells: none when a ring lies along a midline or
// the polygon would take more than `nMaxCells`.
// Raises KeyFatalError for rings that cannot be traced.
int keyCellsForPolygon(EnvStruct& handle, const keyPolygon& polygon, size_t nVertexLimit,
                       size_t nMaxCells = kMaxShapeCells);

// Null after the last.
const keyPolygonCell* keyNextPolygonCell(EnvStruct& handle);
void ResetNextPolygonCell(EnvStruct& handle);

}  // namespace KeyLib
