/*
 * Creates, configures and closes handles. keyNewHandle comes first and leaves the tree at its
 * defaults; keyNewClass2d then lays the tree out, within a level limit that depends on the
 * handle's tile flag.
 */
#include "keylib/key_handle.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace KeyLib {

AnyObjectCells mallocObjectCells(CellType eType) {
  if (eType == CellType::kPolyline) return mallocPolylineCells();
  if (eType == CellType::kPolygon) return mallocPolygonCells();
  return {};
}

void freeObjectCells(AnyObjectCells& cells) { cells = AnyObjectCells(); }

int keyNewHandle(KeyHandle& pHandle, int nParameter, double dResolution, unsigned nLevels,
                 bool bTiles) {
  pHandle.reset(new (std::nothrow) EnvStruct);
  if (!pHandle) return kOutOfMemory;
  pHandle->m_nParameter = nParameter;
  pHandle->m_bTiles = bTiles;
  // Each level quarters the area, so 8 cells on level 3 become 8 / 64 = 0.125 of the root. nLevels
  // is capped while still unsigned, before the cast to int.
  pHandle->m_dResolution =
      std::ldexp(dResolution, -2 * static_cast<int>(std::min<unsigned>(nLevels, kMaxLevels)));
  return kSuccess;
}

int keyNewClass2d(EnvStruct& handle, int nClassNumber, const KeyBox& box, uint32_t nRootMargin,
                  int nShallowestLevel, int nDeepestLevel, CellOrdering eOrdering,
                  const GeoConversionParameters& conversion) {
  nShallowestLevel = std::max(nShallowestLevel, 0);
  // Checked before anything is written, so a refused call leaves the handle's tree as it was.
  if (nDeepestLevel < nShallowestLevel ||
      nDeepestLevel > (handle.m_bTiles ? kMaxTileLevels : kMaxLevels)) {
    return kOutOfBounds;
  }

  KeyClass& keyClass = handle.m_keyClass;
  keyClass.m_nClassNumber = nClassNumber;
  keyClass.m_nShallowestLevel = nShallowestLevel;
  keyClass.m_nDeepestLevel = nDeepestLevel;
  keyClass.m_root =
      rootCell2d(keyClass.m_tree, box, nRootMargin, nDeepestLevel, eOrdering, handle.m_bTiles);
  // Relies on the levels, tree and root set above; levels 0 to 1 give 5 keys, the largest being 4.
  keyClass.m_largestKey = keys64bit::SubtractUnsigned(keyClass.KeySpan(keyClass.m_root), 1);
  keyClass.m_conversion = conversion;
  return kSuccess;
}

int keyCloseHandle(KeyHandle& pHandle) {
  pHandle.reset();
  return kSuccess;
}

int keyChangeCellType(EnvStruct& handle, CellType eType) {
  if (handle.m_objectCells.index() == static_cast<size_t>(eType)) return kSuccess;
  freeObjectCells(handle.m_objectCells);
  handle.m_objectCells = mallocObjectCells(eType);
  return kSuccess;
}

}  // namespace KeyLib
