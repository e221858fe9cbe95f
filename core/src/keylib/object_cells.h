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
  std::vector<KeyPoint> vPoints;
};

// Each ring is its points, its first point again and an empty entry. Outer rings run clockwise,
// holes counter-clockwise.
struct keyPolygon {
  std::vector<std::optional<KeyPoint>> vEntries;
};

// What a vertex is when it does not stand for a point of the shape.
constexpr int32_t kCenterIndex = -1;    // the centre of a parent cell, a corner of this one
constexpr int32_t kEndIndex = -2;       // no point at all: ends a piece or a ring
constexpr int32_t kBoundaryIndex = -4;  // a point where a ring meets the cell's boundary

struct CellVertex {
  KeyPoint point;
  int32_t nIndex = kCenterIndex;  // the point or entry of the shape that this is, or follows

  bool IsEnd() const { return nIndex == kEndIndex; }
};

constexpr CellVertex kEndVertex{{}, kEndIndex};

using keyPolylineCellVertex = CellVertex;
using keyPolygonCellVertex = CellVertex;

// Whether every vertex lies in the closed box.
inline bool containedByBox(const std::vector<CellVertex>& vEntries, const KeyBox& box) {
  return std::all_of(vEntries.begin(), vEntries.end(), [&](const CellVertex& vertex) {
    return vertex.IsEnd() || box.Contains(vertex.point);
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
  Key key = kNoKey;
  KeyBox box;
  int8_t nLevel = 0;
  std::vector<keyPolylineCellVertex> vSlots;
};

// The part of a polygon that is indexed under one cell, as closed rings.
struct keyPolygonCell {
  Key key = kNoKey;
  KeyBox box;
  size_t nRingCount = 0;
  std::vector<keyPolygonCellVertex> vSlots;
};

// The cells that a cut chose, and how far they have been read.
template <class Cell>
struct ObjectCells {
  std::vector<Cell> vCells;
  size_t nReadPosition = 0;

  const Cell* Next() { return nReadPosition < vCells.size() ? &vCells[nReadPosition++] : nullptr; }
};

using PolylineCells = ObjectCells<keyPolylineCell>;
using PolygonCells = ObjectCells<keyPolygonCell>;

}  // namespace KeyLib
