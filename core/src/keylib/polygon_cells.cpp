#include "keylib/polygon_cells.h"

#include <cmath>
#include <utility>

#include "keylib/polygon_tracer.h"
#include "keylib/quad_boundary.h"
#include "keylib/tree_walk.h"

namespace KeyLib {
namespace {

class PolygonCutter {
 public:
  PolygonCutter(const EnvStruct& handle, size_t nVertexLimit)
      : m_class(handle.m_keyClass),
        m_dResolution(handle.m_dResolution),
        m_nVertexLimit(nVertexLimit) {}

  // Finds cells, this one or below it, for a piece that lies in this cell.
  int polygonCellKeySearch(StateStruct& state, const TempPolygonCell& piece) {
    if (piece.VertexCount() == 0) return kSuccess;
    const size_t nCellsBefore = m_vCells.size();
    const auto isTaken = [&] { return m_vCells.size() > nCellsBefore; };

    if (IsCandidate(state.m_cell, piece)) {
      const int nResult = visitChildren(m_class, state, [&](StateStruct& child) {
        const bool bFits = !isTaken() && containedByBox(piece.m_vEntries, child.m_cell.m_box);
        return bFits ? polygonCellKeySearch(child, piece) : kSuccess;
      });
      if (nResult != kSuccess || isTaken() || pushPolygonCell(state, piece)) return nResult;
    }

    const int nResult = Split(state, piece);
    if (nResult == kSuccess && !isTaken() && IsSimple(piece)) pushPolygonCell(state, piece);
    return nResult;
  }

  std::vector<keyPolygonCell> TakeCells() { return std::move(m_vCells); }

 private:
  bool IsSimple(const TempPolygonCell& piece) const {
    return piece.VertexCount() <= m_nVertexLimit;
  }

  bool IsCandidate(const Cell2d& cell, const TempPolygonCell& piece) const {
    if (cell.m_nLevel >= m_class.m_nDeepestLevel) return true;
    const double dCellArea = static_cast<double>(cell.m_box.Width() * cell.m_box.Height());
    const double dEmptyShare = std::ldexp(m_dResolution, 2 * cell.m_nLevel);
    return IsSimple(piece) && polygonCellArea(piece) >= dCellArea * (1 - dEmptyShare);
  }

  int Split(StateStruct& state, const TempPolygonCell& piece) {
    QuadBoundaryList list;
    const int nResult = addInternalPoints(piece, cell2dMidpoint(state.m_cell), list);
    if (nResult != kSuccess) return nResult;

    bool bHandedDown = false;
    return visitChildren(m_class, state, [&](StateStruct& child) {
      if (bHandedDown) return kSuccess;
      const KeyBox& box = child.m_cell.m_box;
      bHandedDown = IsSimple(piece) && containedByBox(piece.m_vEntries, box);
      return polygonCellKeySearch(child, bHandedDown ? piece : generateChildPolygonCell(list, box));
    });
  }

  // False when the cell has no key.
  bool pushPolygonCell(const StateStruct& state, const TempPolygonCell& piece) {
    const std::optional<Key> key = preCellKey(m_class, state);
    if (key) m_vCells.push_back({*key, state.m_cell.m_box, piece.m_nRingCount, piece.m_vEntries});
    return key.has_value();
  }

  const KeyClass& m_class;
  const double m_dResolution;
  const size_t m_nVertexLimit;
  std::vector<keyPolygonCell> m_vCells;
};

}  // namespace

int keyCellsForPolygon(EnvStruct& handle, const keyPolygon& polygon, size_t nVertexLimit) {
  keyChangeCellType(handle, CellType::kPolygon);
  auto& chosen = std::get<PolygonCells>(handle.m_objectCells);
  chosen = {};

  PolygonCutter cutter(handle, nVertexLimit);
  const int nResult = startSearch(handle.m_keyClass, [&](StateStruct& root) {
    return cutter.polygonCellKeySearch(root, polygonToTempPolygonCell(polygon));
  });
  if (nResult == kSuccess) chosen.m_vCells = cutter.TakeCells();
  return static_cast<int>(chosen.m_vCells.size());
}

const keyPolygonCell* keyNextPolygonCell(EnvStruct& handle) {
  auto* pCells = std::get_if<PolygonCells>(&handle.m_objectCells);
  return pCells != nullptr ? pCells->Next() : nullptr;
}

void ResetNextPolygonCell(EnvStruct& handle) {
  if (auto* pCells = std::get_if<PolygonCells>(&handle.m_objectCells)) pCells->m_nReadPosition = 0;
}

}  // namespace KeyLib
