/*
 * Copies a list of vertices and adds a point wherever a segment crosses a midline. The entries are
 * built one after another on a scratch stack and copied to the output vector once the last is in
 * place.
 */
#include "keylib/midline_crossing.h"

#include <algorithm>

namespace KeyLib {
namespace {

// Looks for the horizontal crossing in each half separately, so that points are appended in the
// order in which the segment meets them. From (0,0) to (10,4) with midpoint (5,1), the vertical
// crossing is (5,2) and (2,1) goes in before it. A segment through the midpoint itself gets that
// point once, as the end of a half does not count.
void AppendCrossings(const CellVertex& from, KeyPoint to, KeyPoint midpoint, Stack& stack) {
  const auto append = [&](const std::optional<KeyPoint>& crossing) {
    if (crossing) createPolylineCellVertex(stack, *crossing, from.m_nIndex);
  };
  const auto vertical = xIntersection(midpoint.x, from.m_point, to);
  if (!vertical) {
    append(yIntersection(midpoint.y, from.m_point, to));
    return;
  }
  // At most one of the two halves crosses the horizontal line.
  append(yIntersection(midpoint.y, from.m_point, *vertical));
  append(vertical);
  append(yIntersection(midpoint.y, *vertical, to));
}

}  // namespace

std::optional<KeyPoint> xIntersection(int32_t nX, KeyPoint from, KeyPoint to) {
  // Also turns away segments parallel to the line, which would divide by zero below.
  if (nX <= std::min(from.x, to.x) || nX >= std::max(from.x, to.x)) return std::nullopt;
  const double dShare = static_cast<double>(nX - from.x) / (to.x - from.x);
  return KeyPoint{nX, static_cast<int32_t>(from.y + dShare * (to.y - from.y))};
}

std::optional<KeyPoint> yIntersection(int32_t nY, KeyPoint from, KeyPoint to) {
  const auto crossing = xIntersection(nY, Transposed(from), Transposed(to));
  if (!crossing) return std::nullopt;
  return Transposed(*crossing);
}

CellVertex* createPolylineCellVertex(Stack& stack, KeyPoint point, int32_t nIndex) {
  return stackNew(stack, CellVertex{point, nIndex});
}

CellVertex* createCellReferenceVertex(Stack& stack, const CellVertex& vertex) {
  CellVertex* pEntry = stackNew(stack, CellVertex());
  if (pEntry != nullptr) copyPolylineVertex(*pEntry, vertex);
  return pEntry;
}

int insertMidlineCrossings(const std::vector<CellVertex>& vEntries, KeyPoint midpoint,
                           ScratchBlock& scratch, std::vector<CellVertex>& vCut) {
  vCut.clear();
  if (vEntries.empty()) return kSuccess;

  Stack stack(scratch);
  const CellVertex* pFirst = createCellReferenceVertex(stack, vEntries.front());
  const CellVertex* pLast = pFirst;
  for (size_t i = 1; i < vEntries.size(); ++i) {
    // An end entry has no point, so no segment leads to or from it.
    if (!vEntries[i - 1].IsEnd() && !vEntries[i].IsEnd()) {
      AppendCrossings(vEntries[i - 1], vEntries[i].m_point, midpoint, stack);
    }
    pLast = createCellReferenceVertex(stack, vEntries[i]);
  }
  // All are of one size, so if the last has found room, so have the others.
  if (pLast == nullptr) return kOutOfMemory;
  // Copies one contiguous run, so nothing else may go on this stack during the loop.
  vCut.assign(pFirst, pLast + 1);
  return kSuccess;
}

}  // namespace KeyLib
