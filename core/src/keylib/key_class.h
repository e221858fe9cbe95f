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
  int nClassNumber = 0;
  int nShallowestLevel = 0;
  int nDeepestLevel = 0;
  TreeInfo tree;
  Cell2d root;
  Key largestKey = 0;  // the smallest is 0
  GeoConversionParameters conversion;

  bool HasKey(const Cell2d& cell) const { return cell.nLevel >= nShallowestLevel; }

  // The number of keys in the cell's subtree.
  Key KeySpan(const Cell2d& cell) const {
    return cell2dKeySpan(tree, cell, nShallowestLevel, nDeepestLevel);
  }
};

// The keys of one cell on a walk.
struct KeyRecord {
  Key own = 0;  // meaningless for a cell above the shallowest level
  Range subtree;
  Key next = 0;  // where the subtree of the next child starts
};

inline KeyRecord postStartKeys(const KeyClass& keyClass) {
  return {keyClass.largestKey, {0, keyClass.largestKey}, 0};
}

// Hands the parent's next keys to `child`. Children have to ask in order.
inline KeyRecord postChildKeys(const KeyClass& keyClass, KeyRecord& parent, const Cell2d& child) {
  const Key first = parent.next;
  parent.next += keyClass.KeySpan(child);
  return {parent.next - 1, {first, parent.next - 1}, first};
}

inline KeyRecord preStartKeys(const KeyClass& keyClass) {
  return {0, {0, keyClass.largestKey}, keyClass.HasKey(keyClass.root) ? 1U : 0U};
}

inline KeyRecord preChildKeys(const KeyClass& keyClass, KeyRecord& parent, const Cell2d& child) {
  const Range subtree = postChildKeys(keyClass, parent, child).subtree;
  return {subtree.first, subtree, subtree.first + (keyClass.HasKey(child) ? 1 : 0)};
}

// A way of numbering.
struct BindMethods {
  KeyRecord (*startKeys)(const KeyClass& keyClass);
  KeyRecord (*childKeys)(const KeyClass& keyClass, KeyRecord& parent, const Cell2d& child);
};

inline constexpr BindMethods postBindMethods{postStartKeys, postChildKeys};
inline constexpr BindMethods preBindMethods{preStartKeys, preChildKeys};

}  // namespace KeyLib
