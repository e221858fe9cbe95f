// A cell of the quad tree, and how it divides. Cells are small values computed on the way down from
// the root: no tree is ever stored.

#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>

#include "keylib/key_geometry.h"
#include "keylib/key_methods.h"
#include "keylib/key_types.h"

namespace KeyLib {

constexpr int kChildCount = 4;
// The deepest tree whose keys fit a Key, and the deepest that can have tile coordinates.
constexpr int kMaxLevels = 31;
constexpr int kMaxTileLevels = 25;
constexpr int32_t kNoTile = -1;

enum class CellOrdering { kHilbert = 2, kRowOrder = 3 };

// What all the cells of one tree share.
struct TreeInfo {
  CellOrdering m_eOrdering = CellOrdering::kHilbert;
  int m_nLevels = 0;
  Key m_keyCount = 1;  // the cells on levels 0 to nLevels: bit 2n stands for the 4^n of level n
};

struct Cell2d {
  KeyBox m_box;
  int32_t m_nMargin = 0;  // how far an object keyed by this cell may stick out of the box
  int32_t m_nLevel = 0;
  int32_t m_nHilbertState = 0;
  int32_t m_nColumn = kNoTile;
  int32_t m_nRow = kNoTile;

  bool IsTile() const { return m_nRow != kNoTile; }
};

// The root cell over `box`, and in `tree` what its descendants share. With `bTiles` the cells
// divide as Mercator map tiles do, instead of in the middle.
Cell2d rootCell2d(TreeInfo& tree, const KeyBox& box, uint32_t nMargin, int nLevels,
                  CellOrdering eOrdering, bool bTiles);

inline const KeyBox& cell2dBoxGeometry(const Cell2d& cell) { return cell.m_box; }

inline KeyBox cell2dMarginBoxGeometry(const Cell2d& cell) {
  return {{cell.m_box.min.x - cell.m_nMargin, cell.m_box.min.y - cell.m_nMargin},
          {cell.m_box.max.x + cell.m_nMargin, cell.m_box.max.y + cell.m_nMargin}};
}

inline keyTile cell2dTileGeometry(const Cell2d& cell) {
  return {cell.m_nColumn, cell.m_nRow, cell.m_nLevel};
}

inline Relation cell2dCompare(const Cell2d& cell, const keyGeometry& geometry) {
  return box2dRelate(cell.m_box, geometry);
}

inline Relation cell2dCompareMargin(const Cell2d& cell, const keyGeometry& geometry) {
  return box2dRelate(cell2dMarginBoxGeometry(cell), geometry);
}

inline double cell2dPerimeter(const Cell2d& cell) {
  return static_cast<double>(cell.m_box.Perimeter());
}

// How many levels below the cell a search for a box of this size is worth taking.
int cell2dLevelForGeometry(const Cell2d& cell, const KeyBox& box);

// The number of cells of the cell's subtree on levels `nFromLevel` to `nToLevel`.
inline Key cell2dKeySpan(const TreeInfo& tree, const Cell2d& cell, int nFromLevel, int nToLevel) {
  const unsigned nLowBit = 2 * std::max(nFromLevel - cell.m_nLevel, 0);
  const unsigned nHighBit = 2 * std::max(nToLevel - cell.m_nLevel, 0);
  return keys64bit::And(keys64bit::BitRange(nLowBit, nHighBit), tree.m_keyCount);
}

KeyPoint tileMidpoint(const Cell2d& tile);

// Where the four children meet.
inline KeyPoint cell2dMidpoint(const Cell2d& cell) {
  if (cell.IsTile()) return tileMidpoint(cell);
  return {(cell.m_box.min.x + cell.m_box.max.x) >> 1, (cell.m_box.min.y + cell.m_box.max.y) >> 1};
}

std::unique_ptr<KeyPoint> cell2dNewMidpoint(const Cell2d& cell);

// A quadrant is the sum of these: 0 north-west, 1 north-east, 2 south-west, 3 south-east.
constexpr int kEastBit = 1;
constexpr int kSouthBit = 2;

// The Hilbert curve, by the state of the parent: the place of each quadrant along the curve, its
// inverse, and the state of the child in each place.
using HilbertTable = std::array<std::array<uint8_t, kChildCount>, 4>;
inline constexpr HilbertTable kHilbertPosition{
    {{0, 3, 1, 2}, {2, 1, 3, 0}, {0, 1, 3, 2}, {2, 3, 1, 0}}};
inline constexpr HilbertTable kHilbertQuadrant{
    {{0, 2, 3, 1}, {3, 1, 0, 2}, {0, 1, 3, 2}, {3, 2, 0, 1}}};
inline constexpr HilbertTable kHilbertNextState{
    {{2, 0, 0, 3}, {3, 1, 1, 2}, {0, 2, 2, 1}, {1, 3, 3, 0}}};

// The position among its siblings of a child that still holds its parent's state. Gives the child
// its own state.
inline int hilbertIndex(Cell2d& child, int nQuadrant) {
  const int nPosition = kHilbertPosition[child.m_nHilbertState][nQuadrant];
  child.m_nHilbertState = kHilbertNextState[child.m_nHilbertState][nPosition];
  return nPosition;
}

// One of the `nSteps` halvings of row order. The first half of them cut into a lower and an upper
// part, the others into a left and a right one.
std::array<KeyBox, 2> rowOrder(const KeyBox& box, int nStep, int nSteps);
Cell2d rowOrderChild(const TreeInfo& tree, const Cell2d& parent, int nPosition);

// The child at `nPosition` in key order. `midpoint` is the parent's.
inline Cell2d cell2dChild(const TreeInfo& tree, const Cell2d& parent, KeyPoint midpoint,
                          int nPosition) {
  if (tree.m_eOrdering == CellOrdering::kRowOrder) return rowOrderChild(tree, parent, nPosition);

  const int nQuadrant = kHilbertQuadrant[parent.m_nHilbertState][nPosition];
  const bool bEast = (nQuadrant & kEastBit) != 0;
  const bool bSouth = (nQuadrant & kSouthBit) != 0;
  const KeyBox& box = parent.m_box;
  return {{{bEast ? midpoint.x : box.min.x, bSouth ? box.min.y : midpoint.y},
           {bEast ? box.max.x : midpoint.x, bSouth ? midpoint.y : box.max.y}},
          parent.m_nMargin >> 1,
          parent.m_nLevel + 1,
          kHilbertNextState[parent.m_nHilbertState][nPosition],
          parent.IsTile() ? 2 * parent.m_nColumn + bEast : kNoTile,
          parent.IsTile() ? 2 * parent.m_nRow + bSouth : kNoTile};
}

// All four, in key order.
std::array<Cell2d, kChildCount> cell2dChildren(const TreeInfo& tree, const Cell2d& parent);

// What a search can ask of a cell. The table is a constant, so a call through it is a direct one.
struct CellMethods {
  decltype(&cell2dChildren) m_children;
  decltype(&cell2dKeySpan) m_keySpan;
  decltype(&cell2dCompareMargin) m_compareMargin;
  decltype(&cell2dCompare) m_compare;
  decltype(&cell2dBoxGeometry) m_boxGeometry;
  decltype(&cell2dMarginBoxGeometry) m_marginBoxGeometry;
  decltype(&cell2dLevelForGeometry) m_levelForGeometry;
  decltype(&cell2dPerimeter) m_perimeter;
  decltype(&cell2dNewMidpoint) m_newMidpoint;
  decltype(&cell2dTileGeometry) m_tileGeometry;
};

inline constexpr CellMethods cell2dMethods{
    cell2dChildren,    cell2dKeySpan,           cell2dCompareMargin,    cell2dCompare,
    cell2dBoxGeometry, cell2dMarginBoxGeometry, cell2dLevelForGeometry, cell2dPerimeter,
    cell2dNewMidpoint, cell2dTileGeometry};

}  // namespace KeyLib
