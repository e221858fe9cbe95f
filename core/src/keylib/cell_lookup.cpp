#include "keylib/cell_lookup.h"

#include <optional>

#include "keylib/tree_walk.h"

namespace KeyLib {
namespace {

// Siblings have equally many keys, so the key itself says which child to take.
std::optional<Cell2d> quadCellForKey(const KeyClass& keyClass, Key key, int nLevelLimit) {
  if (key > keyClass.m_largestKey) return std::nullopt;

  Cell2d cell = keyClass.m_root;
  Key offset = key;  // within the cell's subtree
  Key span = keyClass.m_largestKey + 1;
  while (cell.m_nLevel <= nLevelLimit && !(offset == span - 1 && keyClass.HasKey(cell))) {
    span /= kChildCount;  // the remainder is the cell's own key
    const int nPosition = (offset >= span) + (offset >= 2 * span) + (offset >= 3 * span);
    offset -= nPosition * span;
    cell = cell2dChild(keyClass.m_tree, cell, cell2dMidpoint(cell), nPosition);
  }
  return cell;
}

struct Snap {
  KeyPoint m_point;
  int m_nLevelLimit;
  float m_fFactor;
  KeyPoint& m_snapped;
};

void SnapCoordinate(int32_t nValue, int32_t nMin, int32_t nMax, int32_t nReach, int32_t& nSnapped) {
  if (nValue - nMin < nReach) nSnapped = nMin;
  if (nMax - nValue < nReach) nSnapped = nMax;
}

int snapSearch(const KeyClass& keyClass, StateStruct& state, const Snap& snap) {
  const KeyBox& box = state.m_cell.m_box;
  if (!box.Contains(snap.m_point)) return kSuccess;
  if (state.m_cell.m_nLevel < snap.m_nLevelLimit) {
    return visitChildren(keyClass, state,
                         [&](StateStruct& child) { return snapSearch(keyClass, child, snap); });
  }
  const int32_t nReach = TruncateCoordinate(snap.m_fFactor * cell2dPerimeter(state.m_cell) * 0.25);
  SnapCoordinate(snap.m_point.x, box.min.x, box.max.x, nReach, snap.m_snapped.x);
  SnapCoordinate(snap.m_point.y, box.min.y, box.max.y, nReach, snap.m_snapped.y);
  return kSuccess;
}

}  // namespace

int quadCellSearch(const EnvStruct& handle, Key key, KeyBox& box, int& nLevel, bool bExactBox,
                   int nLevelLimit) {
  const std::optional<Cell2d> cell = quadCellForKey(handle.m_keyClass, key, nLevelLimit);
  if (!cell) return kKeyNotFound;
  box = bExactBox ? cell2dBoxGeometry(*cell) : cell2dMarginBoxGeometry(*cell);
  nLevel = cell->m_nLevel;
  return KEY_CELL_FOUND;
}

int globalIdSearch(const EnvStruct& handle, Key key, keyTile& tile, int nLevelLimit) {
  const std::optional<Cell2d> cell = quadCellForKey(handle.m_keyClass, key, nLevelLimit);
  if (!cell) return kKeyNotFound;
  tile = cell2dTileGeometry(*cell);
  return GLOBAL_ID_FOUND;
}

int snapPoint(const EnvStruct& handle, KeyPoint point, int nLevelLimit, float fSnapFactor,
              KeyPoint& snapped) {
  snapped = point;
  const Snap snap{point, nLevelLimit, fSnapFactor, snapped};
  return startSearch(handle.m_keyClass,
                     [&](StateStruct& root) { return snapSearch(handle.m_keyClass, root, snap); });
}

}  // namespace KeyLib
