// The piece of a large area that lies in one cell of the spatial index. It has no points of its own
// but names the arcs and holes of the complete feature that lie in the cell. The arrays handed out
// belong to the value and last until its next decoding.
#pragma once

#include <cstdint>

#include "common/attr/attr_value.h"
#include "common/geometry/bin_point.h"
#include "common/geometry/entry_exit_pair.h"

class AttrPartialPolygon : public AttrValue {
 public:
  static constexpr char kTypeName[] = "partial polygon";
  const char* TypeName() const override { return kTypeName; }

  // Quad-cell types. Any other value means the same as kCellCrossed.
  static constexpr uint8_t kCellInside = 0;   // Inside the area, but for the holes listed.
  static constexpr uint8_t kCellCrossed = 1;  // The area's boundary runs through the cell.
  static constexpr uint8_t kCellEmpty = 2;    // The piece has no geometry.

  // The index of the complete feature, in the piece's own feature set.
  virtual uint32_t GetReferenceId() const = 0;

  virtual uint8_t GetQuadCellType() const = 0;

  // The corners of the cell.
  virtual BinPoint GetLowerBoundary() const = 0;
  virtual BinPoint GetUpperBoundary() const = 0;

  // The ring numbers of the holes that lie wholly in the cell: their count, and null for none.
  virtual uint32_t GetHoleIndexes(const uint32_t** ppHoles) const = 0;

  // The arcs of the boundary that run through the cell: their count, and null for none.
  virtual uint32_t GetEntryExitPairs(const EntryExitPair** ppPairs) const = 0;
};
