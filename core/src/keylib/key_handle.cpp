#include "keylib/key_handle.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace KeyLib {
namespace {

template <class Cells>
void HoldCells(EnvStruct& handle) {
  if (!std::holds_alternative<Cells>(handle.objectCells)) handle.objectCells = Cells();
}

}  // namespace

int keyNewHandle(KeyHandle& pHandle, int nParameter, double dResolution, unsigned nLevels,
                 bool bTiles) {
  pHandle.reset(new (std::nothrow) EnvStruct);
  if (!pHandle) return kOutOfMemory;
  pHandle->nParameter = nParameter;
  pHandle->bTiles = bTiles;
  pHandle->dResolution =
      std::ldexp(dResolution, -2 * static_cast<int>(std::min<unsigned>(nLevels, kMaxLevels)));
  return kSuccess;
}

int keyNewClass2d(EnvStruct& handle, int nClassNumber, const KeyBox& box, uint32_t nRootMargin,
                  int nShallowestLevel, int nDeepestLevel, CellOrdering eOrdering,
                  const GeoConversionParameters& conversion) {
  nShallowestLevel = std::max(nShallowestLevel, 0);
  if (nDeepestLevel < nShallowestLevel ||
      nDeepestLevel > (handle.bTiles ? kMaxTileLevels : kMaxLevels)) {
    return kOutOfBounds;
  }

  KeyClass& keyClass = handle.keyClass;
  keyClass.nClassNumber = nClassNumber;
  keyClass.nShallowestLevel = nShallowestLevel;
  keyClass.nDeepestLevel = nDeepestLevel;
  keyClass.root =
      rootCell2d(keyClass.tree, box, nRootMargin, nDeepestLevel, eOrdering, handle.bTiles);
  keyClass.largestKey = keys64bit::SubtractUnsigned(keyClass.KeySpan(keyClass.root), 1);
  keyClass.conversion = conversion;
  return kSuccess;
}

int keyCloseHandle(KeyHandle& pHandle) {
  pHandle.reset();
  return kSuccess;
}

int keyChangeCellType(EnvStruct& handle, CellType eType) {
  if (eType == CellType::kPolyline) {
    HoldCells<PolylineCells>(handle);
  } else if (eType == CellType::kPolygon) {
    HoldCells<PolygonCells>(handle);
  } else {
    HoldCells<std::monostate>(handle);
  }
  return kSuccess;
}

}  // namespace KeyLib
