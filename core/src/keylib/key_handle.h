// A handle is one key tree together with the results of the last search on it. Searches that take
// it as const leave no results in it and may share it between threads; the others need a handle of
// their own.

#pragma once

#include <cstdint>
#include <memory>
#include <variant>

#include "keylib/key_class.h"
#include "keylib/key_ranges.h"
#include "keylib/object_cells.h"

namespace KeyLib {

enum class CellType { kNone = 0, kPolyline = 1, kPolygon = 2 };

// The alternatives are in the order of CellType.
using AnyObjectCells = std::variant<std::monostate, PolylineCells, PolygonCells>;

// An empty list of that type, and the way to leave no list at all.
AnyObjectCells mallocObjectCells(CellType eType);
void freeObjectCells(AnyObjectCells& cells);

struct EnvStruct {
  int m_nParameter = 0;  // the caller's; KeyLib does not read it
  bool m_bTiles = false;
  // The share of the root's area that a shape may leave empty in its cell.
  double m_dResolution = 0;
  KeyClass m_keyClass;
  Ranges m_ranges;
  AnyObjectCells m_objectCells = mallocPolygonCells();
};

// A handle that is dropped closes itself.
using KeyHandle = std::unique_ptr<EnvStruct>;

// `dResolution` is the number of cells on level `nLevels` that a shape may leave empty in the cell
// that keys it. Returns kSuccess or kOutOfMemory.
int keyNewHandle(KeyHandle& pHandle, int nParameter, double dResolution, unsigned nLevels,
                 bool bTiles);

// Gives the handle its tree. Returns kSuccess, or kOutOfBounds for levels that no tree can have.
int keyNewClass2d(EnvStruct& handle, int nClassNumber, const KeyBox& box, uint32_t nRootMargin,
                  int nShallowestLevel, int nDeepestLevel, CellOrdering eOrdering,
                  const GeoConversionParameters& conversion);

int keyCloseHandle(KeyHandle& pHandle);

// Replaces the handle's object cells by an empty list of that type, unless they are of it already.
int keyChangeCellType(EnvStruct& handle, CellType eType);

}  // namespace KeyLib
