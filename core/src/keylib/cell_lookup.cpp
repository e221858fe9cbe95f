/*
 * Walks the cell tree down from its root to answer for a key or a point. For a key, arithmetic on
 * subtree sizes picks one child per level, so no sibling is tried; for a point, a recursive visit
 * goes on in those children whose box holds it. The public functions pack their arguments into a
 * small struct, and startSearch passes it on together with the root state.
 */
#include "keylib/cell_lookup.h"

#include <optional>

#include "keylib/tree_walk.h"

namespace KeyLib {
namespace {

struct KeyLookup {
  const KeyClass& m_class;
  Key m_key;
  int m_nLevelLimit;
};

// Siblings have equally many keys, so the key itself says which child to take.
std::optional<Cell2d> DescendToKey(const KeyLookup& lookup, Cell2d cell) {
  const auto& [keyClass, key, nLevelLimit] = lookup;
  if (key > keyClass.m_largestKey) return std::nullopt;

  Key offset = key;  // within the cell's subtree
  Key span = keyClass.m_largestKey + 1;
  // A cell on the limit itself is still descended from, so the walk can end one level below it.
  // The HasKey test matters above the shallowest level: there the last offset belongs to a
  // descendant, and the walk has to go on.
  while (cell.m_nLevel <= nLevelLimit && !(offset == span - 1 && keyClass.HasKey(cell))) {
    // With levels 0 to 2 the root spans 21 keys. Key 7 gives span 5, position 1, offset 2, then
    // span 1, position 2, offset 0, which is that leaf's own key.
    span /= kChildCount;  // the remainder is the cell's own key
    const int nPosition = (offset >= span) + (offset >= 2 * span) + (offset >= 3 * span);
    offset -= nPosition * span;
    cell = cell2dChild(keyClass.m_tree, cell, cell2dMidpoint(cell), nPosition);
  }
  return cell;
}

int quadCellForKey(const KeyLookup& lookup, bool bExactBox, KeyBox& box, int& nLevel,
                   const StateStruct& root) {
  const std::optional<Cell2d> cell = DescendToKey(lookup, root.m_cell);
  if (!cell) return kKeyNotFound;
  box = bExactBox ? cell2dMethods.m_boxGeometry(*cell) : cell2dMethods.m_marginBoxGeometry(*cell);
  nLevel = cell->m_nLevel;
  return KEY_CELL_FOUND;
}

int globalIdForKey(const KeyLookup& lookup, keyTile& tile, const StateStruct& root) {
  const std::optional<Cell2d> cell = DescendToKey(lookup, root.m_cell);
  if (!cell) return kKeyNotFound;
  tile = cell2dMethods.m_tileGeometry(*cell);
  return GLOBAL_ID_FOUND;
}

struct Snap {
  KeyPoint m_point;
  int m_nLevelLimit;
  float m_fFactor;
  KeyPoint& m_snapped;
};

void SnapCoordinate(int32_t nValue, int32_t nMin, int32_t nMax, int32_t nReach, int32_t& nSnapped) {
  // An edge has to be strictly nearer than the reach; when both are, the maximum wins because it
  // is tested last.
  if (nValue - nMin < nReach) nSnapped = nMin;
  if (nMax - nValue < nReach) nSnapped = nMax;
}

int snapSearch(const KeyClass& keyClass, const Snap& snap, StateStruct& state) {
  const KeyBox& box = state.m_cell.m_box;
  // A point on a shared border lies in several cells, and each of them may snap it.
  if (!box.Contains(snap.m_point)) return kSuccess;
  if (state.m_cell.m_nLevel < snap.m_nLevelLimit) {
    return visitChildren(keyClass, state, snapSearch, keyClass, snap);
  }
  const double dPerimeter = cell2dMethods.m_perimeter(state.m_cell);
  const int32_t nReach = TruncateCoordinate(snap.m_fFactor * dPerimeter * 0.25);
  SnapCoordinate(snap.m_point.x, box.min.x, box.max.x, nReach, snap.m_snapped.x);
  SnapCoordinate(snap.m_point.y, box.min.y, box.max.y, nReach, snap.m_snapped.y);
  return kSuccess;
}

constexpr auto pQuadCellSearch = &quadCellForKey;
constexpr auto pGlobalIdSearch = &globalIdForKey;
constexpr auto pSnapSearch = &snapSearch;

}  // namespace

int quadCellSearch(const EnvStruct& handle, Key key, KeyBox& box, int& nLevel, bool bExactBox,
                   int nLevelLimit) {
  const KeyLookup lookup{handle.m_keyClass, key, nLevelLimit};
  return startSearch(handle.m_keyClass, pQuadCellSearch, lookup, bExactBox, box, nLevel);
}

int globalIdSearch(const EnvStruct& handle, Key key, keyTile& tile, int nLevelLimit) {
  const KeyLookup lookup{handle.m_keyClass, key, nLevelLimit};
  return startSearch(handle.m_keyClass, pGlobalIdSearch, lookup, tile);
}

int snapPoint(const EnvStruct& handle, KeyPoint point, int nLevelLimit, float fSnapFactor,
              KeyPoint& snapped) {
  // Set first, since the search writes only the axes that snap; a point outside the root box comes
  // back unchanged.
  snapped = point;
  const Snap snap{point, nLevelLimit, fSnapFactor, snapped};
  return startSearch(handle.m_keyClass, pSnapSearch, handle.m_keyClass, snap);
}

}  // namespace KeyLib
