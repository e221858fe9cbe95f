#include "keylib/polygon_tracer.h"

#include <algorithm>

#include "common/geometry/geo_point.h"
#include "keylib/cell2d.h"

namespace KeyLib {
namespace {

constexpr int kNotOnBoundary = -1;
constexpr size_t kUnpaired = ~size_t{0};

// Rounding moves each end of a side by less than a unit, so where it has pushed the two sides of a
// sliver or a bay into each other or past each other, they lie no further apart than this.
constexpr double kRoundingReach = 2;

int QuadrantOfChild(const KeyBox& box, KeyPoint center) {
  if ((center.x != box.min.x && center.x != box.max.x) ||
      (center.y != box.min.y && center.y != box.max.y)) {
    keyPolygonFatalError("invalid parameters to nextBoundaryIndex2");
  }
  return (box.max.x > center.x ? kEastBit : 0) | (box.max.y > center.y ? 0 : kSouthBit);
}

double DistanceToSegment(KeyPoint point, KeyPoint from, KeyPoint to) {
  const auto plane = [](KeyPoint key) {
    return VK_DOUBLE_POINT{static_cast<double>(key.x), static_cast<double>(key.y)};
  };
  VK_DOUBLE_POINT foot;
  return CGeoPoint::DistToSegment(plane(point), plane(from), plane(to), foot);
}

class RingTracer {
 public:
  RingTracer(const QuadBoundaryList& list, const KeyBox& box)
      : m_list(list),
        m_vEntries(list.m_piece.m_vEntries),
        m_box(box),
        m_nQuadrant(QuadrantOfChild(box, list.m_center)),
        m_vExitNumbers(m_vEntries.size(), kNotOnBoundary),
        m_vVisited(m_vEntries.size()) {
    const bool bEast = (m_nQuadrant & kEastBit) != 0;
    const bool bSouth = (m_nQuadrant & kSouthBit) != 0;
    const bool bVerticalFirst = bEast == bSouth;
    if (bVerticalFirst) AddLeg(list.m_vVertical, bEast);
    m_nFirstLegSize = m_vPath.size();
    AddLeg(list.m_vHorizontal, bSouth);
    if (!bVerticalFirst) {
      m_nFirstLegSize = m_vPath.size();
      AddLeg(list.m_vVertical, bEast);
    }
    PairAcrossRoundedStretches();
  }

  TempPolygonCell TraceAll() {
    TempPolygonCell piece;
    for (size_t i = 0; i < m_vEntries.size(); ++i) {
      if (m_vVisited[i] || !startsEdge(m_list.m_piece, i)) continue;
      if (!m_box.Contains(m_vEntries[i].m_point) || !followEdge(i)) continue;
      bool bInsideOut = false;
      const std::vector<keyPolygonCellVertex> vRing = TraceRing(i, bInsideOut);
      if (!bInsideOut && signedRingArea(vRing.data(), vRing.size()) != 0) piece.AddRing(vRing);
    }
    return piece;
  }

 private:
  // Appends the passages into and out of the child across one midline.
  void AddLeg(const BoundaryList& vElements, bool bAscending) {
    for (size_t i = 0; i < vElements.size(); ++i) {
      const BoundaryListElement& element = *vElements[bAscending ? i : vElements.size() - 1 - i];
      const bool bExit = element.m_nFromQuadrant == m_nQuadrant;
      if (bExit) m_vExitNumbers[element.m_nPosition] = static_cast<int>(m_vPath.size());
      if (bExit || element.m_nToQuadrant == m_nQuadrant) m_vPath.push_back(&element);
    }
  }

  // Whether the edge that starts at this entry belongs to the child.
  bool followEdge(size_t nPosition) const {
    return quadrantOfEdge(m_list, nPosition) == m_nQuadrant;
  }

  bool IsExit(size_t nNumber) const { return m_vPath[nNumber]->m_nFromQuadrant == m_nQuadrant; }

  // Whether the stretch of the path between an exit and an entry is one that rounding may have
  // made: one end of it lies within rounding reach of the edge that reaches or leaves the path at
  // the other, so that the two edges bound no more than a sliver along it.
  bool IsRoundedStretch(size_t nExitNumber, size_t nEntryNumber) const {
    const size_t nExit = m_vPath[nExitNumber]->m_nPosition;
    const size_t nEntry = m_vPath[nEntryNumber]->m_nPosition;
    const KeyPoint exit = m_vEntries[nExit].m_point;
    const KeyPoint entry = m_vEntries[nEntry].m_point;
    const KeyPoint beforeExit = m_vEntries[prevRingIndex(m_list.m_piece, nExit)].m_point;
    const KeyPoint afterEntry = m_vEntries[nextRingIndex(m_list.m_piece, nEntry)].m_point;
    return std::min(DistanceToSegment(exit, entry, afterEntry),
                    DistanceToSegment(entry, beforeExit, exit)) <= kRoundingReach;
  }

  // Along a path where the rings neither overlap nor run the wrong way, exits and entries
  // alternate, and each exit leads to the entry after it. Rounding on coarser levels can push the
  // sides of a sliver or a bay into each other, so that a stretch of the path lies in two rings at
  // once, or past each other, so that a stretch lies in less than none. There the passages pair as
  // brackets do: an exit with the entry that closes it, or, where the stretch has begun with an
  // entry, with that entry, back along the path. Each ring keeps its share of the overlap. This
  // holds only where every such stretch is one that rounding may have made; elsewhere the rings
  // overlap in earnest, and the first entry after each exit is taken, which fails.
  void PairAcrossRoundedStretches() {
    std::vector<size_t> vPartners(m_vPath.size(), kUnpaired);
    std::vector<size_t> vOpenExits;    // the number of open exits is the winding of the path
    std::vector<size_t> vOpenEntries;  // those that took it below 0
    bool bRounded = false;
    for (size_t i = 0; i < m_vPath.size(); ++i) {
      if (IsExit(i) && !vOpenEntries.empty()) {
        if (!IsRoundedStretch(i, vOpenEntries.back())) return;
        vPartners[i] = vOpenEntries.back();
        vOpenEntries.pop_back();
      } else if (IsExit(i)) {
        vOpenExits.push_back(i);
      } else if (vOpenExits.size() == 1) {
        vPartners[vOpenExits.back()] = i;
        vOpenExits.pop_back();
      } else {
        bRounded = true;
        if (vOpenExits.empty()) {
          vOpenEntries.push_back(i);
        } else {
          if (!IsRoundedStretch(vOpenExits.back(), i)) return;
          vPartners[vOpenExits.back()] = i;
          vOpenExits.pop_back();
        }
      }
    }
    if (bRounded && vOpenExits.empty() && vOpenEntries.empty()) m_vPartners = std::move(vPartners);
  }

  // The number on the path of the entry at which the trace goes on after an exit: the first after
  // it, unless rounding has made the rings overlap there.
  size_t nextBoundaryIndex2(size_t nExit) const {
    if (!m_vPartners.empty()) return m_vPartners[nExit];
    for (size_t i = nExit + 1; i < m_vPath.size(); ++i) {
      if (m_vPath[i]->m_nToQuadrant == m_nQuadrant) return i;
    }
    keyPolygonFatalError("could not follow quad cell boundary; no next entry/exit point");
  }

  // The position in the piece at which the trace goes on after an exit, whether the way there
  // turns from one midline to the other, and whether it runs back along the path.
  size_t nextIndex(int nExitNumber, bool& bTurns, bool& bBack) const {
    if (nExitNumber < 0) {
      keyPolygonFatalError("no boundary point index where polygon boundary exits quad cell");
    }
    const size_t nExit = nExitNumber;
    const size_t nEntry = nextBoundaryIndex2(nExit);
    bTurns = (nExit < m_nFirstLegSize) != (nEntry < m_nFirstLegSize);
    bBack = nEntry < nExit;
    return m_vPath[nEntry]->m_nPosition;
  }

  // Adds the way from an exit to the next entry, without that entry, whose position it returns.
  size_t FollowMidlines(size_t nExit, std::vector<keyPolygonCellVertex>& vRing, bool& bBack) const {
    bool bTurns = false;
    const size_t nEntry = nextIndex(m_vExitNumbers[nExit], bTurns, bBack);
    const KeyPoint exit = m_vEntries[nExit].m_point;
    const KeyPoint entry = m_vEntries[nEntry].m_point;
    if (exit != entry) vRing.push_back(m_vEntries[nExit]);
    if (bTurns && exit != m_list.m_center && entry != m_list.m_center) {
      vRing.push_back({m_list.m_center, kCenterIndex});
    }
    return nEntry;
  }

  // `bInsideOut` tells whether the ring went along the midlines, and only ever back along the path:
  // it bounds stretches that rounding has turned inside out, which hold none of the polygon.
  std::vector<keyPolygonCellVertex> TraceRing(size_t nStart, bool& bInsideOut) {
    std::vector<keyPolygonCellVertex> vRing;
    bool bAlongMidlines = false;
    bool bOnlyBack = true;
    size_t nPosition = nStart;
    do {
      if (m_vVisited[nPosition]) keyPolygonFatalError("vertex/edge already visited");
      m_vVisited[nPosition] = true;
      vRing.push_back(m_vEntries[nPosition]);
      nPosition = nextRingIndex(m_list.m_piece, nPosition);
      if (!followEdge(nPosition)) {
        bool bBack = false;
        nPosition = FollowMidlines(nPosition, vRing, bBack);
        bAlongMidlines = true;
        bOnlyBack = bOnlyBack && bBack;
      }
    } while (nPosition != nStart);
    bInsideOut = bAlongMidlines && bOnlyBack;
    return vRing;
  }

  const QuadBoundaryList& m_list;
  const std::vector<keyPolygonCellVertex>& m_vEntries;
  const KeyBox m_box;
  const int m_nQuadrant;
  // The child's passages, clockwise: along one midline to the centre, then along the other.
  BoundaryList m_vPath;
  size_t m_nFirstLegSize = 0;
  std::vector<int> m_vExitNumbers;  // for each entry of the piece, its number on the path
  // For each exit on the path, the number of its entry where rounding has made rings overlap or
  // pass each other; empty elsewhere.
  std::vector<size_t> m_vPartners;
  std::vector<bool> m_vVisited;
};

}  // namespace

TempPolygonCell generateChildPolygonCell(const QuadBoundaryList& list, const KeyBox& childBox) {
  return RingTracer(list, childBox).TraceAll();
}

}  // namespace KeyLib
