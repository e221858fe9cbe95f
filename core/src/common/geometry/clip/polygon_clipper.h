// Cuts the rings of one polygon to a window, after Weiler and Atherton: the rings are cut at the
// border, the crossings are put in clockwise order, and each result follows a ring while that is
// inside and the border while it is not. An object serves one polygon, and copies what it keeps.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "common/geometry/bin_rectangle.h"
#include "common/geometry/clip/intersect_point.h"

class PolygonClipper {
 public:
  using Rings = std::vector<std::vector<BinPoint>>;

  explicit PolygonClipper(const BinRectangle& window) : m_window(window) {}

  // The polygon's area must lie to the right of the ring. False when none of it is in the window.
  bool AddRing(const BinPolyline& ring, bool bClosed);

  // Once all rings are added, appends the traced rings and then those that were not cut, the first
  // at `nFirstWhole`. Returns one of BinRectangle's kClip results.
  int Finish(Rings& vOut, int& nFirstWhole);

 private:
  // A point of a ring that is in the window.
  struct TempPoint {
    bool IsCrossing() const { return m_nListIndex != IntersectPoint::kNone; }

    BinPoint m_point;
    int32_t m_nListIndex = IntersectPoint::kNone;  // Its stop in m_vBorder, once that is built.
  };

  struct KeptRing {
    std::vector<TempPoint> m_vPoints;
    bool m_bTraced = false;
  };

  void AddCrossing(IntersectPoint::Kind eKind, BinPoint point, const BinSegment& edge);

  void BuildBorder();
  void AlternateCoincidingCrossings();
  void LinkRingsToBorder();

  bool TraceRing(size_t nEntry, std::vector<BinPoint>& vRing);
  size_t FollowRing(size_t nEntry, std::vector<BinPoint>& vRing);
  size_t FollowBorder(size_t nExit, std::vector<BinPoint>& vRing);
  void AppendWholeRings(Rings& vOut, int& nFirstWhole) const;

  BinRectangle m_window;
  std::vector<KeptRing> m_vRings;
  std::array<std::vector<IntersectPoint>, BinRectangle::kCornerCount> m_crossingsByEdge;
  std::vector<IntersectPoint> m_vBorder;  // Corners and crossings, clockwise from the lower left.
};
