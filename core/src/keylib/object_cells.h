// Polylines and polygons in key points, and the cells that they are cut into.

#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "keylib/key_types.h"

namespace KeyLib {

struct keyPolyline {
  std::vector<KeyPoint> m_vPoints;
};

// Each ring is its points, its first point again and an empty entry. Outer rings run clockwise,
// holes counter-clockwise.
struct keyPolygon {
  std::vector<std::optional<KeyPoint>> m_vEntries;
};

// The most cells that a polygon may be cut into, or that a polyline may touch on all levels
// together. A shape that needs more fails as one does that runs out of scratch: were it cut to the
// deepest level all over, it could take hours and all the memory there is.
constexpr size_t kMaxShapeCells = size_t{1} << 20;

// What a vertex is when it does not stand for a point of the shape.
constexpr int32_t kCenterIndex = -1;    // the centre of a parent cell, a corner of this one
constexpr int32_t kEndIndex = -2;       // no point at all: ends a piece or a ring
constexpr int32_t kBoundaryIndex = -4;  // a point where a ring meets the cell's boundary

struct CellVertex {
  KeyPoint m_point;
  int32_t m_nIndex = kCenterIndex;  // the point or entry of the shape that this is, or follows

  bool IsEnd() const { return m_nIndex == kEndIndex; }
};

constexpr CellVertex kEndVertex{{}, kEndIndex};

using keyPolylineCellVertex = CellVertex;
using keyPolygonCellVertex = CellVertex;

// Whether every vertex lies in the closed box.
inline bool containedByBox(const std::vector<CellVertex>& vEntries, const KeyBox& box) {
  return std::all_of(vEntries.begin(), vEntries.end(), [&](const CellVertex& vertex) {
    return vertex.IsEnd() || box.Contains(vertex.m_point);
  });
}

// Calls `visit(pFirst, nCount)` for each piece or ring, without the slot that ends it.
template <class Visit>
void forEachRun(const std::vector<CellVertex>& vSlots, Visit&& visit) {
  size_t nFirst = 0;
  for (size_t i = 0; i < vSlots.size(); ++i) {
    if (!vSlots[i].IsEnd()) continue;
    if (i > nFirst) visit(&vSlots[nFirst], i - nFirst);
    nFirst = i + 1;
  }
}

// The pieces of a polyline that are indexed under one cell.
struct keyPolylineCell {
  Key m_key = kNoKey;
  KeyBox m_box;
  int8_t m_nLevel = 0;
  std::vector<keyPolylineCellVertex> m_vSlots;

  void Free() { *this = {}; }
};

// The part of a polygon that is indexed under one cell, as closed rings.
struct keyPolygonCell {
  Key m_key = kNoKey;
  KeyBox m_box;
  size_t m_nRingCount = 0;
  std::vector<keyPolygonCellVertex> m_vSlots;
};

// The cells that a cut chose, and how far they have been read.
template <class Cell>
struct ObjectCells {
  std::vector<Cell> m_vCells;
  size_t m_nReadPosition = 0;

  const Cell* Next() {
    return m_nReadPosition < m_vCells.size() ? &m_vCells[m_nReadPosition++] : nullptr;
  }

  void Clear() {
    m_vCells.clear();
    m_nReadPosition = 0;
  }
};

using PolylineCells = ObjectCells<keyPolylineCell>;
using PolygonCells = ObjectCells<keyPolygonCell>;

// A new list takes no memory before its first cell, since most handles never cut a shape.
inline PolylineCells mallocPolylineCells() { return {}; }
inline PolygonCells mallocPolygonCells() { return {}; }

// These empty a list and keep its memory for the next cut.
inline void initPolylineCells(PolylineCells& cells) { cells.Clear(); }
inline void initPolygonCells(PolygonCells& cells) { cells.Clear(); }

// These give the memory back as well.
inline void freePolyglineCells(PolylineCells& cells) { cells = {}; }
inline void freePolygonCells(PolygonCells& cells) { cells = {}; }

}  // namespace KeyLib
