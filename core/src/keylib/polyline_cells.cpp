#include "keylib/polyline_cells.h"

#include <cmath>
#include <utility>

#include "keylib/midline_crossing.h"
#include "keylib/polyline_tree.h"
#include "keylib/tree_walk.h"

namespace KeyLib {
namespace {

// What a cell hands down to its children.
struct PolylineCellSearchInfo {
  PolylineCellNode& m_parent;
  const PolylineRefCell& m_parentCell;  // cut at the parent's midlines
  ScratchBlock& m_scratch;
  size_t& m_nCellsLeft;  // that the polyline may yet touch
};

// Adds the cell, with all the touched cells below it, to its parent's node.
int cellsForPolyline(const KeyClass& keyClass, const PolylineCellSearchInfo& info,
                     StateStruct& state) {
  const Cell2d& cell = state.m_cell;
  const bool bWhole =
      cell.m_nLevel == 0 || containedByBox(info.m_parentCell.m_vEntries, cell.m_box);
  PolylineRefCell touched = bWhole ? info.m_parentCell.Clone() : PolylineRefCell();
  int nResult =
      bWhole ? kSuccess : generateChildPolyglineCell(info.m_parentCell, cell.m_box, touched);
  if (nResult != kSuccess || touched.m_vEntries.empty()) return nResult;

  // Most children of a cell are not touched, so a node is made only for one that is.
  std::unique_ptr<PolylineCellNode> pNode = createPolineTreeNode();
  PolylineRefCell& own = pNode->m_cell;
  own = std::move(touched);

  const std::optional<Key> key = preCellKey(keyClass, state);
  if (!key) return kOutOfBounds;
  if (info.m_nCellsLeft == 0) return kOutOfMemory;
  --info.m_nCellsLeft;
  own.m_key = *key;
  assignPolylineCellBoundary(own, cell.m_box);

  if (cell.m_nLevel == keyClass.m_nDeepestLevel) {
    own.m_nTouchedLeaves = 1;
  } else {
    PolylineRefCell cut;
    nResult = createRefCellWithInternalPoints(own, cell2dMidpoint(cell), info.m_scratch, cut);
    if (nResult != kSuccess) return nResult;
    nResult = visitChildren(keyClass, state, cellsForPolyline, keyClass,
                            PolylineCellSearchInfo{*pNode, cut, info.m_scratch, info.m_nCellsLeft});
  }
  info.m_parent.AddChild(std::move(pNode));
  return nResult;
}

constexpr auto pCellsForPolylineSearch = &cellsForPolyline;

void pushPolylineCell(PolylineCells& chosen, const PolylineRefCell& cell, int nLevel) {
  chosen.m_vCells.push_back({cell.m_key, cell.m_box, static_cast<int8_t>(nLevel), cell.m_vEntries});
}

// The node and each of its later siblings has `dLeaves` deepest cells, of which the share
// `dEmptyShare` may stay untouched.
void selectCellsForPolyline(const PolylineCellNode* pNode, double dEmptyShare, double dLeaves,
                            int nLevel, PolylineCells& chosen) {
  for (; pNode != nullptr; pNode = pNode->m_pNextSibling.get()) {
    const auto dTouched = static_cast<double>(pNode->m_cell.m_nTouchedLeaves);
    if (dTouched < dLeaves * (1 - dEmptyShare) || countChildPolylineCellNode(*pNode) == 1) {
      selectCellsForPolyline(pNode->m_pFirstChild.get(), dEmptyShare * kChildCount,
                             dLeaves / kChildCount, nLevel + 1, chosen);
    } else {
      pushPolylineCell(chosen, pNode->m_cell, nLevel);
    }
  }
}

// Room on each level for the points and two crossings on every segment.
uint64_t ScratchSize(const KeyClass& keyClass, uint64_t nPoints) {
  return keyClass.m_nDeepestLevel * (3 * nPoints) * sizeof(keyPolylineCellVertex) + kSpareScratch;
}

}  // namespace

int keyCellsForPolyline(EnvStruct& handle, const keyPolyline& polyline, size_t nMaxCells) {
  keyChangeCellType(handle, CellType::kPolyline);
  auto& chosen = std::get<PolylineCells>(handle.m_objectCells);
  initPolylineCells(chosen);

  const KeyClass& keyClass = handle.m_keyClass;
  ScratchBlock scratch(ScratchSize(keyClass, polyline.m_vPoints.size()));
  PolylineCellNode top;
  size_t nCellsLeft = nMaxCells;
  const int nResult =
      startSearch(keyClass, pCellsForPolylineSearch, keyClass,
                  PolylineCellSearchInfo{top, polylineToCell(polyline), scratch, nCellsLeft});
  if (nResult == kSuccess) {
    selectCellsForPolyline(top.m_pFirstChild.get(), handle.m_dResolution,
                           std::ldexp(1.0, 2 * keyClass.m_nDeepestLevel), 0, chosen);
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
