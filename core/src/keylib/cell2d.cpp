/*
 * Makes the root cell and works out children from their parent alone. Tiles divide where their
 * Mercator child tiles meet and other cells in the middle, while row order halves the box by its
 * own sequence of steps.
 */
#include "keylib/cell2d.h"

#include <cmath>

#include "common/geometry/mercator_conversion.h"

namespace KeyLib {
namespace {

// A search goes on until the cells are 2^6 times smaller than its box.
constexpr int kLevelsBelowEqualSize = 6;

}  // namespace

Cell2d rootCell2d(TreeInfo& tree, const KeyBox& box, uint32_t nMargin, int nLevels,
                  CellOrdering eOrdering, bool bTiles) {
  tree = {eOrdering, nLevels, 1};
  for (int nLevel = 0; nLevel < nLevels; ++nLevel) {
    // For three levels the count goes 1, 5, 21, 85, which is 1010101 in binary: one bit for each
    // level.
    tree.m_keyCount = keys64bit::AddUnsigned(keys64bit::Multiply(tree.m_keyCount, kChildCount), 1);
  }

  Cell2d root;
  root.m_box = box;
  root.m_nMargin = ClampCoordinate(nMargin);
  root.m_nColumn = 0;
  // The row alone marks a tile, and cell2dChild hands the mark down.
  root.m_nRow = bTiles ? 0 : kNoTile;
  return root;
}

int cell2dLevelForGeometry(const Cell2d& cell, const KeyBox& box) {
  const double dRatio = cell2dPerimeter(cell) / static_cast<double>(box.Perimeter());
  // A box with an eighth of the cell's perimeter gives 3 + 6 = 9 levels.
  return TruncateCoordinate(std::log(dRatio) / std::log(2.0)) + kLevelsBelowEqualSize;
}

KeyPoint tileMidpoint(const Cell2d& tile) {
  // The children meet at the north-west corner of the south-east one: column 3, row 5 on level 4
  // gives column 7, row 11 on zoom 5.
  const uint32_t nZoom = tile.m_nLevel + 1;
  return {MercatorConversion::TileIdToEarthLon(2 * tile.m_nColumn + 1, nZoom),
          MercatorConversion::TileIdToEarthLat(2 * tile.m_nRow + 1, nZoom)};
}

std::unique_ptr<KeyPoint> cell2dNewMidpoint(const Cell2d& cell) {
  return std::make_unique<KeyPoint>(cell2dMidpoint(cell));
}

std::array<KeyBox, 2> rowOrder(const KeyBox& box, int nStep, int nSteps) {
  std::array<KeyBox, 2> halves{box, box};
  // Four levels make 8 steps: 0 to 3 cut the height into 16 rows, and 4 to 7 cut each row into 16
  // cells, so the keys run row by row.
  if (nStep < nSteps / 2) {
    halves[0].max.y = halves[1].min.y = (box.min.y + box.max.y) >> 1;
  } else {
    halves[0].max.x = halves[1].min.x = (box.min.x + box.max.x) >> 1;
  }
  return halves;
}

Cell2d rowOrderChild(const TreeInfo& tree, const Cell2d& parent, int nPosition) {
  const int nSteps = 2 * tree.m_nLevels;
  const KeyBox half = rowOrder(parent.m_box, 2 * parent.m_nLevel, nSteps)[nPosition / 2];

  // Column and row keep their defaults, so a child in row order is never a tile.
  Cell2d child;
  child.m_box = rowOrder(half, 2 * parent.m_nLevel + 1, nSteps)[nPosition % 2];
  child.m_nMargin = parent.m_nMargin >> 1;
  child.m_nLevel = parent.m_nLevel + 1;
  return child;
}

std::array<Cell2d, kChildCount> cell2dChildren(const TreeInfo& tree, const Cell2d& parent) {
  // Worked out once for all four, as a tile's midpoint takes two map conversions.
  const KeyPoint midpoint = cell2dMidpoint(parent);
  std::array<Cell2d, kChildCount> children;
  for (int i = 0; i < kChildCount; ++i) children[i] = cell2dChild(tree, parent, midpoint, i);
  return children;
}

}  // namespace KeyLib
