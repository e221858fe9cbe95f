// Finds the cell that a key stands for, or that a point lies in. Nothing is allocated and the
// handle is only read.

#pragma once

#include "keylib/key_handle.h"

namespace KeyLib {

// The box (or, without `bExactBox`, the margin box) and the level of the cell that owns the key.
// If that cell lies deeper than `nLevelLimit` + 1, its ancestor on that level answers for it.
// Returns KEY_CELL_FOUND, or kKeyNotFound with the outputs untouched.
int quadCellSearch(const EnvStruct& handle, Key key, KeyBox& box, int& nLevel, bool bExactBox,
                   int nLevelLimit);

// The same cell as a map tile. Returns GLOBAL_ID_FOUND, or kKeyNotFound with `tile` untouched.
int globalIdSearch(const EnvStruct& handle, Key key, keyTile& tile, int nLevelLimit);

// Moves each coordinate onto an edge of the point's cell on level `nLevelLimit` that is nearer than
// `fSnapFactor` times the cell's mean side.
int snapPoint(const EnvStruct& handle, KeyPoint point, int nLevelLimit, float fSnapFactor,
              KeyPoint& snapped);

}  // namespace KeyLib
