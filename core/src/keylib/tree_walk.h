// The depth-first walk under every search. A search is a function that is called with its own
// arguments and then the state of a cell, decides whether to visit the cell's children, and returns
// a result code. The states live on the call stack, so a walk itself allocates nothing.

#pragma once

#include <functional>
#include <optional>

#include "keylib/cell2d.h"
#include "keylib/key_class.h"

namespace KeyLib {

struct StateStruct {
  Cell2d m_cell;
  KeyRecord m_keys;
  int m_nNextChild = 0;
  KeyPoint m_midpoint = {};  // known from the first child on
};

// The cell's own key, which cells above the shallowest level lack.
inline std::optional<Key> preCellKey(const KeyClass& keyClass, const StateStruct& state) {
  if (!keyClass.HasKey(state.m_cell)) return std::nullopt;
  return state.m_keys.m_own;
}

// The state of the next child of a cell that has one left.
inline StateStruct takeChild(const KeyClass& keyClass, StateStruct& parent) {
  if (parent.m_nNextChild == 0) parent.m_midpoint = cell2dMidpoint(parent.m_cell);
  const Cell2d cell =
      cell2dChild(keyClass.m_tree, parent.m_cell, parent.m_midpoint, parent.m_nNextChild++);
  return {cell, postBindMethods.m_childKeys(keyClass, parent.m_keys, cell)};
}

// Runs the search on the root: kSuccess, or the code that stopped it.
template <class Search, class... Args>
int startSearch(const KeyClass& keyClass, Search&& search, Args&&... args) {
  StateStruct root{keyClass.m_root, postBindMethods.m_startKeys(keyClass)};
  const int nResult = std::invoke(search, args..., root);
  return nResult < kFirstStopCode ? kSuccess : nResult;
}

constexpr int kChildVisited = 1;

// Runs the search on the next child: kChildVisited, the code that stopped the search, or kSuccess
// when no child is left.
template <class Search, class... Args>
int nextChild(const KeyClass& keyClass, StateStruct& state, Search&& search, Args&&... args) {
  if (state.m_cell.m_nLevel >= keyClass.m_nDeepestLevel || state.m_nNextChild == kChildCount) {
    return kSuccess;
  }
  StateStruct child = takeChild(keyClass, state);
  const int nResult = std::invoke(search, args..., child);
  return nResult < kFirstStopCode ? kChildVisited : nResult;
}

// Runs the search on all children in key order: kSuccess, or the code that stopped it.
template <class Search, class... Args>
int visitChildren(const KeyClass& keyClass, StateStruct& state, Search&& search, Args&&... args) {
  state.m_nNextChild = 0;
  state.m_keys.m_next = state.m_keys.m_subtree.first;
  int nResult = kChildVisited;
  while (nResult == kChildVisited) nResult = nextChild(keyClass, state, search, args...);
  return nResult;
}

}  // namespace KeyLib
