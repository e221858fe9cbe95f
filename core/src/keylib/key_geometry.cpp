/*
 * Tests boxes against points, corridors and border segments. A corridor is not widened itself: the
 * box grows by the half widths, and the centre line is then tested against it segment by segment.
 * Outcodes settle the simple cases and treat the border as outside, whereas the test for clockwise
 * segments uses Contains, which includes it.
 */
#include "keylib/key_geometry.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace KeyLib {
namespace {

KeyBox BoundsOf(const std::vector<KeyPoint>& vPoints) {
  // Needs at least one point, since front() of an empty vector is undefined.
  KeyBox bounds{vPoints.front(), vPoints.front()};
  for (const KeyPoint& point : vPoints) {
    bounds.min = {std::min(bounds.min.x, point.x), std::min(bounds.min.y, point.y)};
    bounds.max = {std::max(bounds.max.x, point.x), std::max(bounds.max.y, point.y)};
  }
  return bounds;
}

// 1 when the point is left of the line through the segment, -1 when right, 0 on it.
int SideOfLine(KeyPoint from, KeyPoint to, KeyPoint point) {
  const int64_t nLeft = int64_t{to.x - from.x} * (point.y - from.y);
  const int64_t nRight = int64_t{to.y - from.y} * (point.x - from.x);
  return (nLeft > nRight) - (nLeft < nRight);
}

bool LineMissesBox(KeyPoint from, KeyPoint to, const KeyBox& box) {
  const int nSide = SideOfLine(from, to, box.min);
  // A corner exactly on the line gives 0, and the line then counts as meeting the box.
  return nSide != 0 && SideOfLine(from, to, box.max) == nSide &&
         SideOfLine(from, to, {box.min.x, box.max.y}) == nSide &&
         SideOfLine(from, to, {box.max.x, box.min.y}) == nSide;
}

bool SegmentMeetsBox(KeyPoint from, KeyPoint to, const KeyBox& box) {
  const unsigned nFromCode = box2dOutcode(box, from);
  const unsigned nToCode = box2dOutcode(box, to);
  if (nFromCode == 0 || nToCode == 0) return true;
  // With both ends on or beyond the same side, the segment cannot enter the interior, even if it
  // runs along that border.
  if ((nFromCode & nToCode) != 0) return false;
  const unsigned nSides = nFromCode | nToCode;
  // Ends to the west and east with no other bit set must cross the box. Diagonal cases need the
  // corners: for a box from 0 to 10 on both axes, (-5, 8) to (2, 15) passes outside the corner (0,
  // 10) and misses.
  return nSides == (kOutWest | kOutEast) || nSides == (kOutSouth | kOutNorth) ||
         !LineMissesBox(from, to, box);
}

}  // namespace

// The bounds are taken from m_vPoints because the parameter has been moved from, so m_vPoints has
// to stay declared before m_bounds.
keyBandHull::keyBandHull(std::vector<KeyPoint> vCenterLine, int32_t nHalfX, int32_t nHalfY)
    : m_vPoints(std::move(vCenterLine)),
      m_nHalfWidthX(nHalfX),
      m_nHalfWidthY(nHalfY),
      m_bounds(BoundsOf(m_vPoints)) {}

Relation box2dPointOpen(const KeyBox& box, KeyPoint point) {
  return box2dOutcode(box, point) == 0 ? Relation::kBoxContainsGeometry : Relation::kDisjoint;
}

Relation box2dBandHull(const KeyBox& box, const keyBandHull& hull) {
  // The sums are made in 64 bits and then clamped, so growing a box near the coordinate limits
  // does not wrap around.
  const KeyBox grown{{ClampCoordinate(int64_t{box.min.x} - hull.m_nHalfWidthX),
                      ClampCoordinate(int64_t{box.min.y} - hull.m_nHalfWidthY)},
                     {ClampCoordinate(int64_t{box.max.x} + hull.m_nHalfWidthX),
                      ClampCoordinate(int64_t{box.max.y} + hull.m_nHalfWidthY)}};
  if (grown.max.x < hull.m_bounds.min.x || hull.m_bounds.max.x < grown.min.x ||
      grown.max.y < hull.m_bounds.min.y || hull.m_bounds.max.y < grown.min.y) {
    return Relation::kDisjoint;
  }
  for (size_t i = 1; i < hull.m_vPoints.size(); ++i) {
    if (SegmentMeetsBox(hull.m_vPoints[i - 1], hull.m_vPoints[i], grown)) return Relation::kOverlap;
  }
  return Relation::kDisjoint;
}

Relation unsupportedGeometry() {
  std::puts("Not implemented");
  return Relation::kDisjoint;
}

double geometryBoundarySize(const keyGeometry& geometry) {
  if (const auto* pBox = std::get_if<KeyBox>(&geometry)) {
    return static_cast<double>(pBox->Perimeter());
  }
  if (const auto* pHull = std::get_if<keyBandHull>(&geometry)) {
    return static_cast<double>(pHull->m_bounds.Perimeter());
  }
  return 0;
}

unsigned box2dOutcode(const KeyBox& box, KeyPoint point) {
  return (point.x <= box.min.x ? kOutWest : 0) | (point.x >= box.max.x ? kOutEast : 0) |
         (point.y <= box.min.y ? kOutSouth : 0) | (point.y >= box.max.y ? kOutNorth : 0);
}

BorderDirection box2dClockwiseBoundary(const KeyBox& box, KeyPoint from, KeyPoint to) {
  const auto clockwiseIf = [](bool bClockwise) {
    return bClockwise ? BorderDirection::kClockwise : BorderDirection::kCounterClockwise;
  };
  if (from == to) return BorderDirection::kCounterClockwise;
  // With y growing northwards, clockwise means up the west edge, right along the north, down the
  // east and left along the south. Only the edge's fixed coordinate is compared; whether the
  // points lie within its length is not tested here.
  if (from.x == to.x && from.x == box.min.x) return clockwiseIf(to.y > from.y);
  if (from.y == to.y && from.y == box.max.y) return clockwiseIf(to.x > from.x);
  if (from.x == to.x && from.x == box.max.x) return clockwiseIf(to.y < from.y);
  if (from.y == to.y && from.y == box.min.y) return clockwiseIf(to.x < from.x);
  return BorderDirection::kNoCommonEdge;
}

bool box2dSegmentClockwise(const KeyBox& box, KeyPoint from, KeyPoint to) {
  // kNoCommonEdge passes too, so a segment through the interior counts, while one of zero length
  // does not.
  return box.Contains(from) && box.Contains(to) &&
         box2dClockwiseBoundary(box, from, to) != BorderDirection::kCounterClockwise;
}

}  // namespace KeyLib
