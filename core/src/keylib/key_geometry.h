// The shapes that searches take, in key points, and how a box relates to each of them.

#pragma once

#include <cstdint>
#include <variant>
#include <vector>

#include "keylib/key_types.h"

namespace KeyLib {

// A corridor: everything within the half widths of a centre line.
struct keyBandHull {
  // `vCenterLine` has at least one point.
  keyBandHull(std::vector<KeyPoint> vCenterLine, int32_t nHalfX, int32_t nHalfY);

  std::vector<KeyPoint> m_vPoints;
  int32_t m_nHalfWidthX;
  int32_t m_nHalfWidthY;
  KeyBox m_bounds;  // of the centre line
};

// A map tile. Cells describe themselves this way; it is not a shape to search by.
struct keyTile {
  int32_t m_nColumn = 0;
  int32_t m_nRow = 0;
  int32_t m_nLevel = 0;
};

using keyGeometry = std::variant<KeyPoint, KeyBox, keyBandHull, keyTile>;

enum class Relation {
  kDisjoint = 1,
  kBoxContainsGeometry = 2,
  kGeometryContainsBox = 3,
  kOverlap = 4,
};

// The border belongs to the box.
inline Relation box2dPoint(const KeyBox& box, KeyPoint point) {
  return box.Contains(point) ? Relation::kBoxContainsGeometry : Relation::kDisjoint;
}
Relation box2dPointOpen(const KeyBox& box, KeyPoint point);

// Boxes that only touch are disjoint.
inline Relation box2dCompare(const KeyBox& box, const KeyBox& other) {
  if (box.min.x >= other.max.x || other.min.x >= box.max.x || box.min.y >= other.max.y ||
      other.min.y >= box.max.y) {
    return Relation::kDisjoint;
  }
  if (box.Contains(other)) return Relation::kBoxContainsGeometry;
  return other.Contains(box) ? Relation::kGeometryContainsBox : Relation::kOverlap;
}

// kDisjoint or kOverlap. A hull of a single point has no segment and meets nothing.
Relation box2dBandHull(const KeyBox& box, const keyBandHull& hull);

// Says so on standard output that a shape cannot be searched by.
Relation unsupportedGeometry();

inline Relation box2dRelate(const KeyBox& box, const keyGeometry& geometry) {
  if (const auto* pBox = std::get_if<KeyBox>(&geometry)) return box2dCompare(box, *pBox);
  if (const auto* pPoint = std::get_if<KeyPoint>(&geometry)) return box2dPoint(box, *pPoint);
  if (const auto* pHull = std::get_if<keyBandHull>(&geometry)) return box2dBandHull(box, *pHull);
  return unsupportedGeometry();
}

// The perimeter of the shape's bounding box.
double geometryBoundarySize(const keyGeometry& geometry);

// The sides of the box that the point is on or beyond; 0 strictly inside.
constexpr unsigned kOutWest = 1;
constexpr unsigned kOutEast = 2;
constexpr unsigned kOutSouth = 4;
constexpr unsigned kOutNorth = 8;
unsigned box2dOutcode(const KeyBox& box, KeyPoint point);

enum class BorderDirection { kClockwise = 5, kCounterClockwise = 6, kNoCommonEdge = 7 };

// The way from one point of the border to another along their common edge. Staying in place counts
// as counter-clockwise.
BorderDirection box2dClockwiseBoundary(const KeyBox& box, KeyPoint from, KeyPoint to);
// Whether the segment lies in the box and does not run counter-clockwise along its border.
bool box2dSegmentClockwise(const KeyBox& box, KeyPoint from, KeyPoint to);

// Prints nothing; a place for a debugger to stop.
inline void dumpBox(const KeyBox& /*box*/) {}

}  // namespace KeyLib
