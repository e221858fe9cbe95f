#include "common/geometry/clip/polygon_clipper.h"

#include <algorithm>
#include <utility>

namespace {

using StopOrder = bool (*)(const IntersectPoint&, const IntersectPoint&);

// The clockwise direction on each edge of the window.
constexpr StopOrder kOrderOnEdge[] = {IntersectPoint::LessY, IntersectPoint::LessX,
                                      IntersectPoint::GreaterY, IntersectPoint::GreaterX};

// A segment of a ring and what is left of it in the window.
struct RingSegment {
  BinSegment m_whole;
  BinSegment m_part;
  bool m_bKept = false;
};

RingSegment CutSegment(const BinRectangle& window, const BinPolyline& ring, bool bClosed,
                       uint32_t nIndex) {
  RingSegment segment;
  const bool bClosing = nIndex + 1 == ring.m_nCount;
  if (bClosing && !bClosed) return segment;
  segment.m_whole = {ring.m_pPoints[nIndex], ring.m_pPoints[bClosing ? 0 : nIndex + 1]};
  segment.m_bKept = window.TrimEx(segment.m_whole, segment.m_part);
  return segment;
}

// Whether a ring goes out and back in along one line, as at the bridge to a hole.
bool Coincide(const BinRectangle& window, const IntersectPoint& a, const IntersectPoint& b) {
  const BinRectangle::Edge eEdge = window.OnBoxEdge(a.m_point);
  return eEdge == window.OnBoxEdge(b.m_point) && b.m_eKind != IntersectPoint::kCorner &&
         a.m_eKind != IntersectPoint::kCorner && a.m_eKind != b.m_eKind &&
         !kOrderOnEdge[eEdge](a, b);
}

}  // namespace

bool PolygonClipper::AddRing(const BinPolyline& ring, bool bClosed) {
  if (ring.m_nCount == 0) return false;
  std::vector<TempPoint>& vKept = m_vRings.emplace_back().m_vPoints;
  const auto IsCrossing = [this](BinPoint ptCut, BinPoint ptVertex, const RingSegment& neighbour) {
    return ptCut != ptVertex || (!neighbour.m_bKept && m_window.OnBoxEdge2(ptCut) != 0);
  };

  RingSegment previous = CutSegment(m_window, ring, bClosed, ring.m_nCount - 1);
  RingSegment current = CutSegment(m_window, ring, bClosed, 0);
  for (uint32_t i = 1; i <= ring.m_nCount; ++i) {
    const RingSegment next = CutSegment(m_window, ring, bClosed, i < ring.m_nCount ? i : 0);
    if (const auto& [whole, part, bKept] = current; bKept) {
      if (IsCrossing(part.m_ptStart, whole.m_ptStart, previous)) {
        AddCrossing(IntersectPoint::kEntering, part.m_ptStart, whole);
      } else {
        vKept.push_back({part.m_ptStart});
      }
      if (IsCrossing(part.m_ptEnd, whole.m_ptEnd, next)) {
        AddCrossing(IntersectPoint::kLeaving, part.m_ptEnd, whole);
      }
    }
    previous = std::exchange(current, next);
  }

  if (!vKept.empty()) return true;
  m_vRings.pop_back();
  return false;
}

// A window without area keeps no segment, so the point is always on exactly one edge.
void PolygonClipper::AddCrossing(IntersectPoint::Kind eKind, BinPoint point,
                                 const BinSegment& edge) {
  std::vector<TempPoint>& vKept = m_vRings.back().m_vPoints;
  const auto nRing = static_cast<int32_t>(m_vRings.size() - 1);
  const auto nIndex = static_cast<int32_t>(vKept.size());
  m_crossingsByEdge[m_window.OnBoxEdge(point)].push_back(
      {false, nRing, nIndex, eKind, point, edge});
  vKept.push_back({point});
}

int PolygonClipper::Finish(Rings& vOut, int& nFirstWhole) {
  nFirstWhole = IntersectPoint::kNone;
  if (m_vRings.empty()) return BinRectangle::kClipNothingInside;
  BuildBorder();
  AlternateCoincidingCrossings();
  LinkRingsToBorder();

  int nResult = BinRectangle::kClipNoneCut;
  for (size_t i = 0; i < m_vBorder.size(); ++i) {
    if (m_vBorder[i].m_eKind != IntersectPoint::kEntering || m_vBorder[i].m_bVisited) continue;
    std::vector<BinPoint> vRing;
    if (!TraceRing(i, vRing)) return BinRectangle::kClipFailed;
    vOut.push_back(std::move(vRing));
    nResult = BinRectangle::kClipCut;
  }
  AppendWholeRings(vOut, nFirstWhole);
  return nResult;
}

void PolygonClipper::BuildBorder() {
  for (int nEdge = 0; nEdge < BinRectangle::kCornerCount; ++nEdge) {
    std::vector<IntersectPoint>& vCrossings = m_crossingsByEdge[nEdge];
    std::stable_sort(vCrossings.begin(), vCrossings.end(), kOrderOnEdge[nEdge]);

    // A crossing at the corner stands in for it.
    const BinPoint ptCorner = m_window.CornerPoint(nEdge);
    if (vCrossings.empty() || vCrossings.front().m_point != ptCorner) {
      m_vBorder.push_back({false, IntersectPoint::kNone, IntersectPoint::kNone,
                           IntersectPoint::kCorner, ptCorner, BinSegment()});
    }
    m_vBorder.insert(m_vBorder.end(), vCrossings.begin(), vCrossings.end());
  }
}

// Geometry cannot order two crossings on one line, but round the window leaving and entering must
// take turns. With nothing else to go by, such a pair is taken for a spike of the polygon.
void PolygonClipper::AlternateCoincidingCrossings() {
  const auto StartsPair = [this](size_t i) {
    return i + 1 < m_vBorder.size() && Coincide(m_window, m_vBorder[i], m_vBorder[i + 1]);
  };
  IntersectPoint::Kind ePrevious = IntersectPoint::kEntering;
  // The first lap only learns which kind of crossing comes last before the border's start.
  for (const bool bReorder : {false, true}) {
    for (size_t i = 0; i < m_vBorder.size(); ++i) {
      if (StartsPair(i)) {
        if (bReorder && m_vBorder[i].m_eKind == ePrevious) {
          std::swap(m_vBorder[i], m_vBorder[i + 1]);
        }
        ++i;
      } else if (m_vBorder[i].m_eKind != IntersectPoint::kCorner) {
        ePrevious = m_vBorder[i].m_eKind;
      }
    }
  }
}

void PolygonClipper::LinkRingsToBorder() {
  for (size_t i = 0; i < m_vBorder.size(); ++i) {
    const IntersectPoint& stop = m_vBorder[i];
    if (stop.m_eKind == IntersectPoint::kCorner) continue;
    m_vRings[stop.m_nRing].m_vPoints[stop.m_nIndex].m_nListIndex = static_cast<int32_t>(i);
  }
}

// False when entering and leaving do not take turns.
bool PolygonClipper::TraceRing(size_t nEntry, std::vector<BinPoint>& vRing) {
  while (!m_vBorder[nEntry].m_bVisited) {
    if (m_vBorder[nEntry].m_eKind != IntersectPoint::kEntering) return false;
    const size_t nExit = FollowRing(nEntry, vRing);
    if (m_vBorder[nExit].m_eKind != IntersectPoint::kLeaving) return false;
    nEntry = FollowBorder(nExit, vRing);
  }
  return true;
}

// Appends the points from an entry up to the ring's next crossing, and returns that crossing.
size_t PolygonClipper::FollowRing(size_t nEntry, std::vector<BinPoint>& vRing) {
  IntersectPoint& entry = m_vBorder[nEntry];
  KeptRing& ring = m_vRings[entry.m_nRing];
  entry.m_bVisited = true;
  ring.m_bTraced = true;
  vRing.push_back(entry.m_point);

  auto nIndex = static_cast<size_t>(entry.m_nIndex);
  do {
    if (++nIndex == ring.m_vPoints.size()) nIndex = 0;
    vRing.push_back(ring.m_vPoints[nIndex].m_point);
  } while (!ring.m_vPoints[nIndex].IsCrossing());
  return static_cast<size_t>(ring.m_vPoints[nIndex].m_nListIndex);
}

// Appends the corners after an exit, and returns the first stop that is a crossing or was visited.
size_t PolygonClipper::FollowBorder(size_t nExit, std::vector<BinPoint>& vRing) {
  for (size_t nStop = nExit;;) {
    if (++nStop == m_vBorder.size()) nStop = 0;
    IntersectPoint& stop = m_vBorder[nStop];
    if (stop.m_bVisited || stop.m_eKind != IntersectPoint::kCorner) return nStop;
    stop.m_bVisited = true;
    vRing.push_back(stop.m_point);
  }
}

void PolygonClipper::AppendWholeRings(Rings& vOut, int& nFirstWhole) const {
  for (const KeptRing& ring : m_vRings) {
    if (ring.m_bTraced) continue;
    if (nFirstWhole == IntersectPoint::kNone) nFirstWhole = static_cast<int>(vOut.size());
    std::vector<BinPoint>& vRing = vOut.emplace_back();
    vRing.reserve(ring.m_vPoints.size());
    for (const TempPoint& kept : ring.m_vPoints) vRing.push_back(kept.m_point);
  }
}
