// An axis-aligned box, its border included: a query window or the bounds of a shape. A small value
// that also cuts segments, polylines and polygons to itself.
#pragma once

#include <cstdint>
#include <queue>
#include <vector>

#include "common/geometry/bin_point.h"
#include "common/geometry/bin_polygon.h"
#include "common/geometry/bin_polyline.h"
#include "common/geometry/bin_segment.h"
#include "common/geometry/clip_results.h"

struct BinRectangle {
  // How the box lies to another shape.
  enum Relationship {
    kDisjoint = 1,
    kContains = 2,  // The shape is inside the box.
    kWithin = 3,    // The box is inside the other box.
    kCrossing = 4,
  };

  // The bits of GetPositionCode.
  enum Position : uint32_t { kLeftOf = 1, kRightOf = 2, kBelow = 4, kAbove = 8 };
  // The bits of OnBoxEdge2.
  enum BorderLine : uint32_t { kOnMinX = 1, kOnMaxY = 2, kOnMaxX = 4, kOnMinY = 8 };
  // Corners and edges run clockwise. An edge includes the corner of its own number, where it
  // starts, and not the one where it ends.
  enum Corner { kLowerLeft, kUpperLeft, kUpperRight, kLowerRight, kNoCorner = 5 };
  enum Edge { kLeftEdge, kTopEdge, kRightEdge, kBottomEdge, kNoEdge = 6 };
  static constexpr int kCornerCount = 4;

  // The results of Clip that are not a number of rings.
  static constexpr int kClipFailed = -2;  // No input, or rings that do not make a polygon.
  static constexpr int kClipNothingInside = -1;
  static constexpr int kClipNoneCut = 0;
  static constexpr int kClipCut = 1;

  // The unset box: both corners are the unset point.
  constexpr BinRectangle() = default;
  constexpr BinRectangle(BinPoint ptMin, BinPoint ptMax) : m_ptMin(ptMin), m_ptMax(ptMax) {}
  constexpr BinRectangle(int32_t nMinX, int32_t nMinY, int32_t nMaxX, int32_t nMaxY)
      : m_ptMin(nMinX, nMinY), m_ptMax(nMaxX, nMaxY) {}

  // Whether the box has an area.
  constexpr bool IsValid() const {
    return m_ptMin.m_nX < m_ptMax.m_nX && m_ptMin.m_nY < m_ptMax.m_nY;
  }
  // The middle, rounded toward zero.
  BinPoint Center() const;
  // Corner numbers wrap round.
  BinPoint CornerPoint(int nCorner) const;
  // The four corners, clockwise from the lower left.
  std::vector<BinPoint> Outline() const;

  constexpr bool Contains(const BinPoint& point) const { return GetPositionCode(point) == 0; }
  bool Contains(const BinPolyline& line) const;
  bool Contains(const BinPolygon& polygon) const;

  // Strict: boxes that only touch do not overlap.
  constexpr bool IsOverlap(const BinRectangle& other) const {
    return m_ptMin.m_nX < other.m_ptMax.m_nX && m_ptMin.m_nY < other.m_ptMax.m_nY &&
           other.m_ptMin.m_nX < m_ptMax.m_nX && other.m_ptMin.m_nY < m_ptMax.m_nY;
  }
  bool Overlap(const BinRectangle& other, BinRectangle& shared) const;

  Relationship GetRelationship(const BinRectangle& other) const;
  Relationship GetRelationship(const BinSegment& segment) const;
  // Judges by segments, so a line of one point is contained wherever it lies. An empty line is
  // disjoint.
  Relationship GetRelationship(const BinPolyline& line) const;

  // Ignores a box without area, and replaces this one if it has none.
  void Union(const BinRectangle& other);
  // An unset box starts at its first point.
  void Union(const BinPoint& point);
  void Union(const BinPoint* pPoints, uint32_t nCount);

  // The sides beyond which the point lies, as Position bits; 0 inside.
  constexpr uint32_t GetPositionCode(const BinPoint& point) const {
    uint32_t nCode = 0;
    if (point.m_nX < m_ptMin.m_nX) nCode |= kLeftOf;
    if (point.m_nX > m_ptMax.m_nX) nCode |= kRightOf;
    if (point.m_nY < m_ptMin.m_nY) nCode |= kBelow;
    if (point.m_nY > m_ptMax.m_nY) nCode |= kAbove;
    return nCode;
  }
  // The sides on whose lines the point lies, as BorderLine bits.
  uint32_t OnBoxEdge2(const BinPoint& point) const;
  Corner OnBoxCorner(const BinPoint& point) const;
  Edge OnBoxEdge(const BinPoint& point) const;
  // Whether the segment crosses or touches the border.
  bool IsEdgeIntersected(const BinSegment& segment) const;

  // The segment clippers give the part inside, in the segment's direction, with new coordinates
  // truncated toward zero. They are true only if the segment is really cut and more than a point
  // is left: one that is wholly inside gives false.
  bool Trim(const BinSegment& segment, BinSegment& part) const { return DGR_Clip(segment, part); }
  bool DGR_Clip(const BinSegment& segment, BinSegment& part) const;
  bool CS_Clip(const BinSegment& segment, BinSegment& part) const;
  bool LB_Clip(const BinSegment& segment, BinSegment& part) const;
  // These two methods are not offered: they cut nothing.
  bool NLN_Clip(const BinSegment&, BinSegment&) const { return false; }
  bool SH_Clip(const BinSegment&, BinSegment&) const { return false; }
  // The part inside, cut or not, unless it only runs along the border.
  bool TrimEx(const BinSegment& segment, BinSegment& part) const;

  // Appends the runs of the line that are inside, in order. False when there is none.
  bool Trim(const BinPolyline& line, std::queue<TrimPolylineResult>& runs) const;

  // Appends to `vOut` the rings that result from cutting, then those that are wholly inside, the
  // first of which gets the index `nFirstWhole` (-1 for none). The area must lie to the right of
  // every ring. Returns one of the kClip results.
  int Clip(const std::vector<const BinPoint*>& vRings, const std::vector<uint32_t>& vCounts,
           const std::vector<bool>& vClosed, std::vector<std::vector<BinPoint>>& vOut,
           int& nFirstWhole) const;
  // Replaces `results`. Returns the number of rings, or kClipFailed.
  int Clip(const BinPolygonComplete& polygon, ClipPolygonResults& results) const;
  // Likewise, or kClipNothingInside: the pieces alone cannot tell whether a box that none of them
  // enters is covered.
  int Clip(const BinPolygonPartial& polygon, ClipPolygonResults& results) const;

  friend constexpr bool operator==(const BinRectangle& a, const BinRectangle& b) {
    return a.m_ptMin == b.m_ptMin && a.m_ptMax == b.m_ptMax;
  }
  friend constexpr bool operator!=(const BinRectangle& a, const BinRectangle& b) {
    return !(a == b);
  }

  BinPoint m_ptMin;
  BinPoint m_ptMax;
};
