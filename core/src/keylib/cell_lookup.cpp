#include "keylib/cell_lookup.h"

#include <optional>

#include "keylib/tree_walk.h"

namespace KeyLib {
namespace {

// Siblings have equally many keys, so the key itself says which child to take.
std::optional<Cell2d> quadCellForKey(const KeyClass& keyClass, Key key, int nLevelLimit) {
  if (key > keyClass.largestKey) return std::nullopt;

  Cell2d cell = keyClass.root;
  Key offset = key;  // within the cell's subtree
  Key span = keyClass.largestKey + 1;
  while (cell.nLevel <= nLevelLimit && !(offset == span - 1 && keyClass.HasKey(cell))) {
    span /= kChildCount;  // the remainder is the cell's own key
    const int nPosition = (offset >= span) + (offset >= 2 * span) + (offset >= 3 * span);
    offset -= nPosition * span;
    cell = cell2dChild(keyClass.tree, cell, cell2dMidpoint(cell), nPosition);
  }
  return cell;
}

struct Snap {
  KeyPoint point;
  int nLevelLimit;
  float fFactor;
  KeyPoint& snapped;
};

void SnapCoordinate(int32_t nValue, int32_t nMin, int32_t nMax, int32_t nReach, int32_t& nSnapped) {
  if (nValue - nMin < nReach) nSnapped = nMin;
  if (nMax - nValue < nReach) nSnapped = nMax;
}

int snapSearch(const KeyClass& keyClass, StateStruct& state, const Snap& snap) {
  const KeyBox& box = state.cell.box;
  if (!box.Contains(snap.point)) return kSuccess;
  if (state.cell.nLevel < snap.nLevelLimit) {
    return visitChildren(keyClass, state,
                         [&](StateStruct& child) { return snapSearch(keyClass, child, snap); });
  }
  const int32_t nReach = TruncateCoordinate(snap.fFactor * cell2dPerimeter(state.cell) * 0.25);
  SnapCoordinate(snap.point.x, box.min.x, box.max.x, nReach, snap.snapped.x);
  SnapCoordinate(snap.point.y, box.min.y, box.max.y, nReach, snap.snapped.y);
  return kSuccess;
}

}  // namespace

int quadCellSearch(const EnvStruct& handle, Key key, KeyBox& box, int& nLevel, bool bExactBox,
                   int nLevelLimit) {
  const std::optional<Cell2d> cell = quadCellForKey(handle.keyClass, key, nLevelLimit);
  if (!cell) return kKeyNotFound;
  box = bExactBox ? cell2dBoxGeometry(*cell) : cell2dMarginBoxGeometry(*cell);
  nLevel = cell->nLevel;
  return KEY_CELL_FOUND;
}

int globalIdSearch(const EnvStruct& handle, Key key, keyTile& tile, int nLevelLimit) {
  const std::optional<Cell2d> cell = quadCellForKey(handle.keyClass, key, nLevelLimit);
  if (!cell) return kKeyNotFound;
  tile = cell2dTileGeometry(*cell);
  return GLOBAL_ID_FOUND;
}

int snapPoint(const EnvStruct& handle, KeyPoint point, int nLevelLimit, float fSnapFactor,
              KeyPoint& snapped) {
  snapped = point;
  const Snap snap{point, nLevelLimit, fSnapFactor, snapped};
  return startSearch(handle.keyClass,
                     [&](StateStruct& root) { return snapSearch(handle.keyClass, root, snap); });
}

}  // namespace KeyLib
