#include "keylib/key_search.h"

#include <algorithm>
#include <optional>

#include "keylib/tree_walk.h"

namespace KeyLib {
namespace {

// A cell is not divided for a query whose boundary is more than this many times its own.
constexpr double kSmallCellRatio = 8;

void pushSubtreeKeyRange(EnvStruct& handle, const StateStruct& state) {
  rangesPush(handle.m_ranges, state.m_keys.m_subtree);
}

void pushCellKeyRange(EnvStruct& handle, const StateStruct& state) {
  const std::optional<Key> key = preCellKey(handle.m_keyClass, state);
  if (key) rangesPush(handle.m_ranges, {*key, *key});
}

bool IsAroundOnePoint(const keyBandHull& hull, const KeyBox& box) {
  const int64_t nHalfX = hull.m_nHalfWidthX;
  const int64_t nHalfY = hull.m_nHalfWidthY;
  if (box.Width() >= 2 * nHalfX) return false;
  return std::any_of(hull.m_vPoints.begin(), hull.m_vPoints.end(), [&](KeyPoint point) {
    return point.x - nHalfX < box.min.x && box.max.x < point.x + nHalfX &&
           point.y - nHalfY < box.min.y && box.max.y < point.y + nHalfY;
  });
}

// For a cell that the shape meets: whether it is plain that it meets every descendant too. Points
// and short corridors have next to no boundary, so nothing else would keep a walk from visiting
// all of them, up to a billion where a key space has shrunk to one point.
bool MeetsWholeSubtree(const Cell2d& cell, const keyGeometry& geometry) {
  if (const auto* pPoint = std::get_if<KeyPoint>(&geometry)) {
    return cell.m_box.min == *pPoint && cell.m_box.max == *pPoint;
  }
  const auto* pHull = std::get_if<keyBandHull>(&geometry);
  return pHull != nullptr && IsAroundOnePoint(*pHull, cell.m_box);
}

// The deepest cell so far that contains the object.
struct ObjectCell {
  int m_nLevel = 0;
  std::optional<Key> m_key;
};

int objectKeySearch(const KeyClass& keyClass, const keyGeometry& geometry, ObjectCell& best,
                    StateStruct& state) {
  const Cell2d& cell = state.m_cell;
  if (cell2dMethods.m_compareMargin(cell, geometry) != Relation::kBoxContainsGeometry)
    return kSuccess;
  if (MeetsWholeSubtree(cell, geometry)) {
    // The last deepest cell is followed only by its keyed ancestors.
    const int nAncestors =
        keyClass.m_nDeepestLevel - std::max(cell.m_nLevel, keyClass.m_nShallowestLevel);
    best = {keyClass.m_nDeepestLevel, state.m_keys.m_subtree.last - nAncestors};
    return kSuccess;
  }
  if (cell.m_nLevel >= best.m_nLevel) best = {cell.m_nLevel, preCellKey(keyClass, state)};
  return visitChildren(keyClass, state, objectKeySearch, keyClass, geometry, best);
}

constexpr auto pObjectKeySearch = &objectKeySearch;

struct Query {
  const keyGeometry& m_geometry;
  double m_dBoundarySize;
  Range m_wanted;
};

int queryKeySearch(EnvStruct& handle, const Query& query, StateStruct& state) {
  const Range& subtree = state.m_keys.m_subtree;
  if (subtree.last < query.m_wanted.first || subtree.first > query.m_wanted.last) return kSuccess;
  const Cell2d& cell = state.m_cell;
  const Relation eRelation = cell2dMethods.m_compareMargin(cell, query.m_geometry);
  if (eRelation == Relation::kDisjoint) return kSuccess;

  if (eRelation == Relation::kGeometryContainsBox ||
      cell.m_nLevel >= handle.m_keyClass.m_nDeepestLevel ||
      query.m_dBoundarySize > kSmallCellRatio * cell2dMethods.m_perimeter(cell) ||
      MeetsWholeSubtree(cell, query.m_geometry)) {
    pushSubtreeKeyRange(handle, state);
    return kSuccess;
  }
  const int nResult = visitChildren(handle.m_keyClass, state, queryKeySearch, handle, query);
  pushCellKeyRange(handle, state);
  return nResult;
}

constexpr auto pQueryKeySearch = &queryKeySearch;

}  // namespace

int keyForObject(EnvStruct& handle, const keyGeometry& geometry, Key& key) {
  rangesInit(handle.m_ranges);
  ObjectCell best;
  const int nResult =
      startSearch(handle.m_keyClass, pObjectKeySearch, handle.m_keyClass, geometry, best);
  if (!best.m_key) return kKeyNotFound;
  key = *best.m_key;
  rangesPush(handle.m_ranges, {key, key});
  return nResult;
}

int keysForQuery(EnvStruct& handle, const keyGeometry& geometry, Range wanted) {
  rangesInit(handle.m_ranges);
  const Query query{geometry, geometryBoundarySize(geometry), wanted};
  const int nResult = startSearch(handle.m_keyClass, pQueryKeySearch, handle, query);
  rangesCombine(handle.m_ranges);
  return nResult;
}

bool keyThisRange(const EnvStruct& handle, Key& first, Key& last) {
  Range range;
  if (!rangesThisRange(handle.m_ranges, range)) return false;
  first = range.first;
  last = range.last;
  return true;
}

bool keyAdvanceRange(EnvStruct& handle) { return rangesAdvance(handle.m_ranges); }

bool keyThisRangeNext(EnvStruct& handle, Key& first, Key& last) {
  return keyThisRange(handle, first, last) && keyAdvanceRange(handle);
}

bool keyNextRange(EnvStruct& handle, Key& first, Key& last) {
  return keyAdvanceRange(handle) && keyThisRange(handle, first, last);
}

void keyResetKeys(EnvStruct& handle) { rangesStartScan(handle.m_ranges); }

int keyRanges(const EnvStruct& handle) { return rangesCount(handle.m_ranges); }

}  // namespace KeyLib
