// The parameters of one key tree, and the numbering of its cells. Every cell from the shallowest to
// the deepest level has one key, and the keys of a subtree are consecutive. Stored maps number in
// post-order: a cell's own key follows those of its descendants.

#pragma once

#include <algorithm>

#include "keylib/cell2d.h"
#include "keylib/geo_conversion.h"
#include "keylib/key_types.h"

namespace KeyLib {

struct KeyClass {
  int m_nClassNumber = 0;
  int m_nShallowestLevel = 0;
  int m_nDeepestLevel = 0;
  TreeInfo m_tree;
  Cell2d m_root;
  Key m_largestKey = 0;  // the smallest is 0
  GeoConversionParameters m_conversion;

  bool HasKey(const Cell2d& cell) const { return cell.m_nLevel >= m_nShallowestLevel; }

  // The number of keys in the cell's subtree.
  Key KeySpan(const Cell2d& cell) const {
    return cell2dKeySpan(m_tree, cell, m_nShallowestLevel, m_nDeepestLevel);
  }
};

// The keys of one cell on a walk.
struct KeyRecord {
  Key m_own = 0;  // meaningless for a cell above the shallowest level
  Range m_subtree;
  Key m_next = 0;  // where the subtree of the next child starts
};

inline KeyRecord postStartKeys(const KeyClass& keyClass) {
  return {keyClass.m_largestKey, {0, keyClass.m_largestKey}, 0};
}

// Hands the parent's next keys to `child`. Children have to ask in order.
inline KeyRecord postChildKeys(const KeyClass& keyClass, KeyRecord& parent, const Cell2d& child) {
  const Key first = parent.m_next;
  parent.m_next += keyClass.KeySpan(child);
  return {parent.m_next - 1, {first, parent.m_next - 1}, first};
}

inline KeyRecord preStartKeys(const KeyClass& keyClass) {
  return {0, {0, keyClass.m_largestKey}, keyClass.HasKey(keyClass.m_root) ? 1U : 0U};
}

inline KeyRecord preChildKeys(const KeyClass& keyClass, KeyRecord& parent, const Cell2d& child) {
  const Range subtree = postChildKeys(keyClass, parent, child).m_subtree;
  return {subtree.first, subtree, subtree.first + (keyClass.HasKey(child) ? 1 : 0)};
}

// A way of numbering.
struct BindMethods {
  KeyRecord (*m_startKeys)(const KeyClass& keyClass);
  KeyRecord (*m_childKeys)(const KeyClass& keyClass, KeyRecord& parent, const Cell2d& child);
};

inline constexpr BindMethods postBindMethods{postStartKeys, postChildKeys};
inline constexpr BindMethods preBindMethods{preStartKeys, preChildKeys};

}  // namespace KeyLib
