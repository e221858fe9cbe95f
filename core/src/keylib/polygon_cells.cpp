/*
 * Cuts a polygon into pieces and chooses a cell for each by walking down the quad tree. At each
 * cell the cutter either keys the piece there or in a smaller cell that holds it whole, or splits
 * it at the midlines and hands the parts to the children. The chosen cells gather in the cutter
 * and reach the handle only when the whole walk succeeds; they are then read one by one through a
 * position kept with the list.
 */
#include "keylib/polygon_cells.h"

#include <utility>

#include "keylib/midline_crossing.h"
#include "keylib/polygon_tracer.h"
#include "keylib/quad_boundary.h"
#include "keylib/tree_walk.h"

namespace KeyLib {
namespace {

// What a cell is handed by its parent.
struct PolygonCellSearchInfo {
  const TempPolygonCell& m_piece;  // lies in the cell
  double m_dEmptyShare;            // how much of the cell a piece that it keys may leave empty

  // The same empty area is a larger share of a smaller cell: a share of 0.1 becomes 0.4 one level
  // down and 1.6 after that.
  PolygonCellSearchInfo ForChild(const TempPolygonCell& piece) const {
    return {piece, m_dEmptyShare * kChildCount};
  }
};

// Room on each level for an edge's passages across both midlines, and one along the cell's border.
uint64_t ScratchSize(const KeyClass& keyClass, uint64_t nEntries) {
  // Sized for a whole path down the tree: with a deepest level of 14 and 100 entries, that is 15 *
  // 300 elements plus the spare.
  return (keyClass.m_nDeepestLevel + 1) * (3 * nEntries) * sizeof(BoundaryListElement) +
         kSpareScratch;
}

class PolygonCutter {
 public:
  PolygonCutter(const KeyClass& keyClass, size_t nVertexLimit, size_t nMaxCells,
                ScratchBlock& scratch)
      : m_class(keyClass),
        m_nVertexLimit(nVertexLimit),
        m_nMaxCells(nMaxCells),
        m_scratch(scratch) {}

  // Finds cells for the piece: this one, or some below it.
  int polygonCellKeySearch(const PolygonCellSearchInfo& info, StateStruct& state) {
    const TempPolygonCell& piece = info.m_piece;
    if (piece.VertexCount() == 0) return kSuccess;
    const size_t nCellsBefore = m_vCells.size();
    // Compares with the count on entry, so it tells whether this cell or one below it was chosen,
    // whatever was chosen elsewhere before.
    const auto isTaken = [&] { return m_vCells.size() > nCellsBefore; };

    if (IsCandidate(state.m_cell, info)) {
      const int nResult = visitChildren(m_class, state, [&](StateStruct& child) {
        // Tries to move the whole piece into a smaller cell. Boxes are closed, so a piece on a
        // shared border can fit two children; the first to take it ends the search.
        const bool bFits = !isTaken() && containedByBox(piece.m_vEntries, child.m_cell.m_box);
        return bFits ? polygonCellKeySearch(info.ForChild(piece), child) : kSuccess;
      });
      if (nResult != kSuccess || isTaken()) return nResult;
      if (m_class.HasKey(state.m_cell)) return pushPolygonCell(state, piece);
    }

    // Reached when the piece fills too little of the cell or has too many vertices, or when the
    // cell has no key of its own.
    const int nResult = Split(state, info);
    // If no part found a cell below, a piece within the vertex limit is still keyed here, so that
    // it is not lost.
    const bool bPush = nResult == kSuccess && !isTaken() && IsSimple(piece);
    return bPush && m_class.HasKey(state.m_cell) ? pushPolygonCell(state, piece) : nResult;
  }

  std::vector<keyPolygonCell> TakeCells() { return std::move(m_vCells); }

 private:
  bool IsSimple(const TempPolygonCell& piece) const {
    return piece.VertexCount() <= m_nVertexLimit;
  }

  bool IsCandidate(const Cell2d& cell, const PolygonCellSearchInfo& info) const {
    // There is no finer level to try, so neither the vertex limit nor the empty share counts here.
    if (cell.m_nLevel >= m_class.m_nDeepestLevel) return true;
    const double dCellArea = static_cast<double>(cell.m_box.Width() * cell.m_box.Height());
    // From a share of 1 on, the required area is zero or less, and the vertex limit alone decides.
    return IsSimple(info.m_piece) &&
           polygonCellArea(info.m_piece) >= dCellArea * (1 - info.m_dEmptyShare);
  }

  int Split(StateStruct& state, const PolygonCellSearchInfo& info) {
    const TempPolygonCell& piece = info.m_piece;
    QuadBoundaryList list(m_scratch);
    const int nResult = addInternalPoints(piece, cell2dMidpoint(state.m_cell), m_scratch, list);
    if (nResult != kSuccess) return nResult;

    bool bHandedDown = false;
    return visitChildren(m_class, state, [&](StateStruct& child) {
      if (bHandedDown) return kSuccess;
      const KeyBox& box = child.m_cell.m_box;
      // A simple piece that lies in one child goes down uncut, and the children after it are
      // skipped, or it could be keyed twice.
      bHandedDown = IsSimple(piece) && containedByBox(piece.m_vEntries, box);
      // The info only refers to the piece, which may be a temporary. It lives until the end of
      // this statement, so it must be made within the call.
      return polygonCellKeySearch(
          info.ForChild(bHandedDown ? piece : generateChildPolygonCell(list, box)), child);
    });
  }

  // For a cell that has a key. kSuccess, or kOutOfMemory when the polygon has all the cells that it
  // may have.
  int pushPolygonCell(const StateStruct& state, const TempPolygonCell& piece) {
    if (m_vCells.size() == m_nMaxCells) return kOutOfMemory;
    m_vCells.push_back(
        {*preCellKey(m_class, state), state.m_cell.m_box, piece.m_nRingCount, piece.m_vEntries});
    return kSuccess;
  }

  const KeyClass& m_class;
  const size_t m_nVertexLimit;
  const size_t m_nMaxCells;
  ScratchBlock& m_scratch;
  std::vector<keyPolygonCell> m_vCells;
};

constexpr auto pPolygonCellSearch = &PolygonCutter::polygonCellKeySearch;

}  // namespace

int keyCellsForPolygon(EnvStruct& handle, const keyPolygon& polygon, size_t nVertexLimit,
                       size_t nMaxCells) {
  keyChangeCellType(handle, CellType::kPolygon);
  auto& chosen = std::get<PolygonCells>(handle.m_objectCells);
  // Emptied before the cut, so a failure leaves no cells from an earlier polygon and the count
  // returned is 0.
  initPolygonCells(chosen);

  ScratchBlock scratch(ScratchSize(handle.m_keyClass, polygon.m_vEntries.size()));
  PolygonCutter cutter(handle.m_keyClass, nVertexLimit, nMaxCells, scratch);
  const int nResult =
      startSearch(handle.m_keyClass, pPolygonCellSearch, cutter,
                  PolygonCellSearchInfo{polygonToTempPolygonCell(polygon), handle.m_dResolution});
  if (nResult == kSuccess) chosen.m_vCells = cutter.TakeCells();
  return static_cast<int>(chosen.m_vCells.size());
}

// Null when the list is read to its end, and also when the handle holds cells of another type. The
// pointer leads into the handle's list, so the next cut invalidates it.
const keyPolygonCell* keyNextPolygonCell(EnvStruct& handle) {
  auto* pCells = std::get_if<PolygonCells>(&handle.m_objectCells);
  return pCells != nullptr ? pCells->Next() : nullptr;
}

void ResetNextPolygonCell(EnvStruct& handle) {
  if (auto* pCells = std::get_if<PolygonCells>(&handle.m_objectCells)) pCells->m_nReadPosition = 0;
}

}  // namespace KeyLib
