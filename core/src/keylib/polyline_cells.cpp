#include "keylib/polyline_cells.h"

#include <cmath>
#include <utility>

#include "keylib/midline_crossing.h"
#include "keylib/tree_walk.h"

namespace KeyLib {
namespace {

// The polyline as one cell sees it: its runs inside the cell, each followed by an end entry.
using PolylineRefCell = std::vector<keyPolylineCellVertex>;

// A cell that the polyline touches.
struct PolylineCellNode {
  keyPolylineCell m_cell;
  uint64_t m_nTouchedLeaves = 0;  // the deepest cells below it that the polyline touches
  std::vector<PolylineCellNode> m_vChildren;

  void AddChild(PolylineCellNode child) {
    m_nTouchedLeaves += child.m_nTouchedLeaves;
    m_vChildren.push_back(std::move(child));
  }
};

PolylineRefCell polylineToCell(const keyPolyline& polyline) {
  PolylineRefCell vEntries;
  for (const KeyPoint& point : polyline.m_vPoints) {
    vEntries.push_back({point, static_cast<int32_t>(vEntries.size())});
  }
  if (!vEntries.empty()) vEntries.push_back(kEndVertex);
  return vEntries;
}

// The runs of at least one segment that lie in the box.
PolylineRefCell generateChildPolyglineCell(const PolylineRefCell& vParent, const KeyBox& box) {
  PolylineRefCell vEntries;
  size_t nRunLength = 0;
  for (const keyPolylineCellVertex& vertex : vParent) {
    if (!vertex.IsEnd() && box.Contains(vertex.m_point)) {
      vEntries.push_back(vertex);
      ++nRunLength;
      continue;
    }
    if (nRunLength == 1) vEntries.pop_back();
    if (nRunLength > 1) vEntries.push_back(kEndVertex);
    nRunLength = 0;
  }
  return vEntries;
}

// Adds the cell, with all the touched cells below it, to `parent`.
int cellsForPolyline(const KeyClass& keyClass, StateStruct& state, const PolylineRefCell& vParent,
                     PolylineCellNode& parent) {
  constexpr size_t kFewestEntries = 3;  // a segment and its end
  const Cell2d& cell = state.m_cell;
  const bool bWhole = cell.m_nLevel == 0 || containedByBox(vParent, cell.m_box);
  if (!bWhole && vParent.size() < kFewestEntries) return kOutOfBounds;
  PolylineRefCell vEntries = bWhole ? vParent : generateChildPolyglineCell(vParent, cell.m_box);
  if (vEntries.empty()) return kSuccess;

  const std::optional<Key> key = preCellKey(keyClass, state);
  if (!key) return kOutOfBounds;
  PolylineCellNode node;
  node.m_cell = {*key, cell.m_box, static_cast<int8_t>(cell.m_nLevel), std::move(vEntries)};

  if (cell.m_nLevel == keyClass.m_nDeepestLevel) {
    node.m_nTouchedLeaves = 1;
  } else {
    const PolylineRefCell vCut = withMidlineCrossings(node.m_cell.m_vSlots, cell2dMidpoint(cell));
    const int nResult = visitChildren(keyClass, state, [&](StateStruct& child) {
      return cellsForPolyline(keyClass, child, vCut, node);
    });
    if (nResult != kSuccess) return nResult;
  }
  parent.AddChild(std::move(node));
  return kSuccess;
}

// Each of the sibling `vNodes` has `dLeaves` deepest cells, of which the share `dEmptyShare` may
// stay untouched.
void selectCellsForPolyline(std::vector<PolylineCellNode>& vNodes, double dEmptyShare,
                            double dLeaves, PolylineCells& chosen) {
  for (PolylineCellNode& node : vNodes) {
    const bool bSparse = static_cast<double>(node.m_nTouchedLeaves) < dLeaves * (1 - dEmptyShare);
    if (bSparse || node.m_vChildren.size() == 1) {
      selectCellsForPolyline(node.m_vChildren, dEmptyShare * kChildCount, dLeaves / kChildCount,
                             chosen);
    } else {
      chosen.m_vCells.push_back(std::move(node.m_cell));
    }
  }
}

}  // namespace

int keyCellsForPolyline(EnvStruct& handle, const keyPolyline& polyline) {
  keyChangeCellType(handle, CellType::kPolyline);
  auto& chosen = std::get<PolylineCells>(handle.m_objectCells);
  chosen = {};

  const KeyClass& keyClass = handle.m_keyClass;
  PolylineCellNode top;
  const int nResult = startSearch(keyClass, [&](StateStruct& root) {
    return cellsForPolyline(keyClass, root, polylineToCell(polyline), top);
  });
  if (nResult == kSuccess) {
    selectCellsForPolyline(top.m_vChildren, handle.m_dResolution,
                           std::ldexp(1.0, 2 * keyClass.m_nDeepestLevel), chosen);
  }
  return static_cast<int>(chosen.m_vCells.size());
}

const keyPolylineCell* keyNextPolylineCell(EnvStruct& handle) {
  auto* pCells = std::get_if<PolylineCells>(&handle.m_objectCells);
  return pCells != nullptr ? pCells->Next() : nullptr;
}

void ResetNextPolylineCell(EnvStruct& handle) {
  if (auto* pCells = std::get_if<PolylineCells>(&handle.m_objectCells)) pCells->m_nReadPosition = 0;
}

}  // namespace KeyLib
