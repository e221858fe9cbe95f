// The part of a polygon that one cell sees while the polygon is being cut, and the error that
// cutting raises when the rings contradict each other.

#pragma once

#include <cstddef>
#include <stdexcept>
#include <vector>

#include "keylib/object_cells.h"

namespace KeyLib {

class KeyFatalError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

[[noreturn]] void keyPolygonFatalError(const char* szMessage);

// Closed rings that have the area on their right. Each ring is its vertices, its first vertex again
// and an end entry.
struct TempPolygonCell {
  std::vector<keyPolygonCellVertex> m_vEntries;
  size_t m_nRingCount = 0;

  size_t VertexCount() const { return m_vEntries.size() - 2 * m_nRingCount; }

  // `vRing` does not repeat its first vertex. An empty one is ignored.
  void AddRing(const std::vector<keyPolygonCellVertex>& vRing);
};

inline void freeTempPolygonCell(TempPolygonCell& piece) { piece = {}; }

// Prints nothing; a place for a debugger to stop.
inline void dumpTempPolygonCell(const TempPolygonCell& /*piece*/) {}

// Each vertex gets the number of its entry as its index.
TempPolygonCell polygonToTempPolygonCell(const keyPolygon& polygon);

// Positive for a clockwise ring. It does not matter whether the first vertex is repeated.
double signedRingArea(const keyPolygonCellVertex* pRing, size_t nCount);
// The area of the outer rings; holes are not deducted.
double polygonCellArea(const TempPolygonCell& piece);

// The neighbours of a vertex in its ring, passing over the repeated first vertex.
size_t nextRingIndex(const TempPolygonCell& piece, size_t nPosition);
size_t prevRingIndex(const TempPolygonCell& piece, size_t nPosition);

// Whether an edge starts at this entry: it is neither an end nor a repeated first vertex.
inline bool startsEdge(const TempPolygonCell& piece, size_t nPosition) {
  return !piece.m_vEntries[nPosition].IsEnd() && !piece.m_vEntries[nPosition + 1].IsEnd();
}

}  // namespace KeyLib
