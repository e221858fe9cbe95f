// The plainest possible encodings of the geometry attributes, so that the engine can be tested
// without the plugins. Every field is a 32-bit number and every list starts with its length.
//
//   RegisterShapeEncodings(data);
//   const int nShape = set.AddAttribute(PointAttribute());
//   set.Put(set.AddFeature(point), nShape, EncodePoint(point));
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/geometry/bin_rectangle.h"
#include "common/geometry/entry_exit_pair.h"
#include "support/common/bit_writer.h"
#include "support/engine/test_dataset.h"

namespace test {

using Points = std::vector<BinPoint>;
using Rings = std::vector<Points>;  // The outer ring, clockwise, then the holes.

struct AreaPiece {
  uint8_t m_nCellType = 0;
  BinRectangle m_cell;
  std::vector<uint32_t> m_vHoles = {};
  std::vector<EntryExitPair> m_vArcs = {};
};

// One group of each type. Each element of the lists is a feature, tagged with its position.
struct Tile {
  BinRectangle m_box;
  std::vector<Points> m_vPoints = {};
  std::vector<Points> m_vLines = {};
  std::vector<Rings> m_vAreas = {};
  bool m_bKeepWhole = false;
};

void RegisterShapeEncodings(TestDataset& data);

// Attributes with the names under which the engine looks for them.
AttributeSpec PointAttribute();
AttributeSpec LineAttribute();
AttributeSpec LinePieceAttribute();
AttributeSpec AreaAttribute();
AttributeSpec AreaPieceAttribute();
AttributeSpec BoxAttribute();
AttributeSpec TileAttribute();

// A number to file features under. Its patterns are index keys, separated by commas.
AttributeSpec CodeAttribute(std::string strName);

// "Name": official names, and the score that they give every pattern. Filed as codes are.
AttributeSpec BrandAttribute();

BitWriter EncodePoint(const BinPoint& point);
BitWriter EncodeLine(const Points& vPoints);
BitWriter EncodeLinePiece(uint32_t nReference, uint32_t nBegin, uint32_t nEnd);
BitWriter EncodeArea(const Rings& vRings);
BitWriter EncodeAreaPiece(uint32_t nReference, const AreaPiece& piece);
BitWriter EncodeBox(const BinRectangle& box);
BitWriter EncodeTile(const Tile& tile);
BitWriter EncodeCode(uint32_t nCode);
BitWriter EncodeBrand(const std::vector<std::string>& vNames, int nScore);

BinRectangle BoundsOf(const Points& vPoints);

}  // namespace test
