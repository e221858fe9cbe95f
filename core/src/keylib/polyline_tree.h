// The part of a polyline that one cell sees while the polyline is being cut, and the tree of all
// the cells that it touches. A node owns its children and its later siblings.

#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "keylib/object_cells.h"
#include "keylib/scratch_stack.h"

namespace KeyLib {

struct PolylineRefCell {
  // The runs inside the cell, each followed by an end entry.
  std::vector<keyPolylineCellVertex> m_vEntries;
  KeyBox m_box;
  Key m_key = kNoKey;
  uint64_t m_nTouchedLeaves = 0;  // the deepest cells below it that the polyline touches

  PolylineRefCell Clone() const { return *this; }
  void Free() { *this = {}; }
};

inline void initPolylineRefCell(PolylineRefCell& cell) { cell.Free(); }
inline void assignPolylineCellBoundary(PolylineRefCell& cell, const KeyBox& box) {
  cell.m_box = box;
}

// Each vertex gets the number of its point as its index.
PolylineRefCell polylineToCell(const keyPolyline& polyline);

// `cut` becomes the cell with every crossing of its midlines inserted. Returns kSuccess or
// kOutOfMemory.
int createRefCellWithInternalPoints(const PolylineRefCell& cell, KeyPoint midpoint,
                                    ScratchBlock& scratch, PolylineRefCell& cut);

// `child` gets the parent's runs of at least one segment that lie in the box. Returns kSuccess, or
// kOutOfBounds for a parent without a segment.
int generateChildPolyglineCell(const PolylineRefCell& parent, const KeyBox& box,
                               PolylineRefCell& child);

struct PolylineCellNode {
  PolylineRefCell m_cell;
  std::unique_ptr<PolylineCellNode> m_pFirstChild;
  std::unique_ptr<PolylineCellNode> m_pNextSibling;

  // Both append. The leaves that a child touches count for its parent too.
  void AddChild(std::unique_ptr<PolylineCellNode> pChild);
  void AddSibling(std::unique_ptr<PolylineCellNode> pSibling);
};

// A node without relatives.
std::unique_ptr<PolylineCellNode> createPolineTreeNode(const PolylineRefCell& cell = {});
int countChildPolylineCellNode(const PolylineCellNode& node);

// Drops the nodes that this one owns; initCellNodes empties the node itself as well.
void freeCellNodes(PolylineCellNode& node);
void initCellNodes(PolylineCellNode& node);

}  // namespace KeyLib
