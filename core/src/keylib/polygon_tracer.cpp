#include "keylib/polygon_tracer.h"

#include <algorithm>

#include "keylib/cell2d.h"

namespace KeyLib {
namespace {

constexpr int kNotOnBoundary = -1;

int QuadrantOfChild(const KeyBox& box, KeyPoint center) {
  if ((center.x != box.min.x && center.x != box.max.x) ||
      (center.y != box.min.y && center.y != box.max.y)) {
    keyPolygonFatalError("invalid parameters to nextBoundaryIndex2");
  }
  return (box.max.x > center.x ? kEastBit : 0) | (box.max.y > center.y ? 0 : kSouthBit);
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
  }

  TempPolygonCell TraceAll() {
    TempPolygonCell piece;
    for (size_t i = 0; i < m_vEntries.size(); ++i) {
      if (m_vVisited[i] || !startsEdge(m_list.m_piece, i)) continue;
      if (!m_box.Contains(m_vEntries[i].m_point) || !followEdge(i)) continue;
      const std::vector<keyPolygonCellVertex> vRing = TraceRing(i);
      if (signedRingArea(vRing.data(), vRing.size()) != 0) piece.AddRing(vRing);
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

  // The number on the path of the first entry after an exit.
  size_t nextBoundaryIndex2(size_t nExit) const {
    for (size_t i = nExit + 1; i < m_vPath.size(); ++i) {
      if (m_vPath[i]->m_nToQuadrant == m_nQuadrant) return i;
    }
    keyPolygonFatalError("could not follow quad cell boundary; no next entry/exit point");
  }

  // The position in the piece at which the trace goes on after an exit, and whether the way there
  // turns from one midline to the other.
  size_t nextIndex(int nExitNumber, bool& bTurns) const {
    if (nExitNumber < 0) {
      keyPolygonFatalError("no boundary point index where polygon boundary exits quad cell");
    }
    const size_t nExit = nExitNumber;
    const size_t nEntry = nextBoundaryIndex2(nExit);
    bTurns = nExit < m_nFirstLegSize && nEntry >= m_nFirstLegSize;
    return m_vPath[nEntry]->m_nPosition;
  }

  // Adds the way from an exit to the next entry, without that entry, whose position it returns.
  size_t FollowMidlines(size_t nExit, std::vector<keyPolygonCellVertex>& vRing) const {
    bool bTurns = false;
    const size_t nEntry = nextIndex(m_vExitNumbers[nExit], bTurns);
    const KeyPoint exit = m_vEntries[nExit].m_point;
    const KeyPoint entry = m_vEntries[nEntry].m_point;
    if (exit != entry) vRing.push_back(m_vEntries[nExit]);
    if (bTurns && exit != m_list.m_center && entry != m_list.m_center) {
      vRing.push_back({m_list.m_center, kCenterIndex});
    }
    return nEntry;
  }

  std::vector<keyPolygonCellVertex> TraceRing(size_t nStart) {
    std::vector<keyPolygonCellVertex> vRing;
    size_t nPosition = nStart;
    do {
      if (m_vVisited[nPosition]) keyPolygonFatalError("vertex/edge already visited");
      m_vVisited[nPosition] = true;
      vRing.push_back(m_vEntries[nPosition]);
      nPosition = nextRingIndex(m_list.m_piece, nPosition);
      if (!followEdge(nPosition)) nPosition = FollowMidlines(nPosition, vRing);
    } while (nPosition != nStart);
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
  std::vector<bool> m_vVisited;
};

}  // namespace

TempPolygonCell generateChildPolygonCell(const QuadBoundaryList& list, const KeyBox& childBox) {
  return RingTracer(list, childBox).TraceAll();
}

}  // namespace KeyLib
