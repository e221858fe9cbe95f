// Cuts a polyline into the cells that its pieces are indexed under. The chosen cells stay in the
// handle until its next cut.

#pragma once

#include <cstddef>

#include "keylib/key_handle.h"
#include "keylib/object_cells.h"

namespace KeyLib {

// A piece goes to the first cell in which it runs through several children and leaves no more
// deepest cells untouched than the handle's resolution allows, or else to a deepest cell. Returns
// the number of cells: none unless the tree is keyed from its root on, or when the polyline touches
// more than `nMaxCells` on all levels together.
int keyCellsForPolyline(EnvStruct& handle, const keyPolyline& polyline,
                        size_t nMaxCells = kMaxShapeCells);

// Null after the last.
const keyPolylineCell* keyNextPolylineCell(EnvStruct& handle);
void ResetNextPolylineCell(EnvStruct& handle);

}  // namespace KeyLib
