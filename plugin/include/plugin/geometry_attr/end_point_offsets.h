// How the most compact road shapes store their end points, on a grid of ten units: the first as an
// offset from the centre of the road's quad cell, the last as an offset from the first. Each offset
// is two sign-and-magnitude fields, just wide enough for the cell or for the road's length.
#pragma once

#include <cstdint>

#include "common/bits/bit_cursor.h"
#include "common/geometry/bin_rectangle.h"

constexpr int32_t kShapeGrid = 10;

// To the grid, toward zero.
constexpr int64_t Round(int64_t nValue) { return nValue / kShapeGrid * kShapeGrid; }

constexpr BinPoint Round(BinPoint point) {
  return {static_cast<int32_t>(Round(point.m_nX)), static_cast<int32_t>(Round(point.m_nY))};
}

constexpr BinRectangle Round(const BinRectangle& box) {
  return {Round(box.m_ptMin), Round(box.m_ptMax)};
}

// The widths of an offset's fields. One that is above kMaxFieldBits cannot be read.
struct OffsetWidths {
  // In millionths of a degree.
  BinVector Read(BitCursor& in) const;

  uint32_t m_nX = 0;
  uint32_t m_nY = 0;
};

// The widths for the last point of a road of that length.
OffsetWidths BitsOfDxDy(uint32_t nLength, BinPoint first);

// The rectangle in which a first point is placed. It is measured from the lower corner of the
// set's key box, eastward even where that crosses the 180th meridian.
class FirstPointFrame {
 public:
  // A road in a deeper cell is placed in that cell's ancestor.
  static constexpr int kLevelLimit = 8;

  static FirstPointFrame OfCell(const BinRectangle& keyBox, const BinRectangle& cell);
  // For a road that has no cell.
  static FirstPointFrame OfCoverage(const BinRectangle& keyBox, BinRectangle coverage);

  OffsetWidths BitsOfDxDy() const;
  BinPoint PointAt(BinVector offset) const;

 private:
  FirstPointFrame(const BinRectangle& keyBox, const BinRectangle& area);

  BinVector QuadCellCenter() const;

  BinVector m_origin;
  BinVector m_min;
  BinVector m_max;
};
