// The depth-first walk under every search. A search is a function that is called with the state of
// a cell, decides whether to visit its children, and returns a result code. All that a walk needs
// lives on the call stack.

#pragma once

#include <optional>

#include "keylib/cell2d.h"
#include "keylib/key_class.h"

namespace KeyLib {

struct StateStruct {
  Cell2d cell;
  KeyRecord keys;
  int nNextChild = 0;
  KeyPoint midpoint = {};  // known from the first child on
};

// The cell's own key, which cells above the shallowest level lack.
inline std::optional<Key> preCellKey(const KeyClass& keyClass, const StateStruct& state) {
  if (!keyClass.HasKey(state.cell)) return std::nullopt;
  return state.keys.own;
}

// The state of the next child of a cell that has one left.
inline StateStruct takeChild(const KeyClass& keyClass, StateStruct& parent) {
  if (parent.nNextChild == 0) parent.midpoint = cell2dMidpoint(parent.cell);
  const Cell2d cell = cell2dChild(keyClass.tree, parent.cell, parent.midpoint, parent.nNextChild++);
  return {cell, postBindMethods.childKeys(keyClass, parent.keys, cell)};
}

// Runs the search on the root: kSuccess, or the code that stopped it.
template <class Search>
int startSearch(const KeyClass& keyClass, Search&& search) {
  StateStruct root{keyClass.root, postBindMethods.startKeys(keyClass)};
  const int nResult = search(root);
  return nResult < kFirstStopCode ? kSuccess : nResult;
}

constexpr int kChildVisited = 1;

// Runs the search on the next child: kChildVisited, the code that stopped the search, or kSuccess
// when no child is left.
template <class Search>
int nextChild(const KeyClass& keyClass, StateStruct& state, Search&& search) {
  if (state.cell.nLevel >= keyClass.nDeepestLevel || state.nNextChild == kChildCount) {
    return kSuccess;
  }
  StateStruct child = takeChild(keyClass, state);
  const int nResult = search(child);
  return nResult < kFirstStopCode ? kChildVisited : nResult;
}

// Runs the search on all children in key order: kSuccess, or the code that stopped it.
template <class Search>
int visitChildren(const KeyClass& keyClass, StateStruct& state, Search&& search) {
  state.nNextChild = 0;
  state.keys.next = state.keys.subtree.first;
  int nResult = kChildVisited;
  while (nResult == kChildVisited) nResult = nextChild(keyClass, state, search);
  return nResult;
}

}  // namespace KeyLib
