/*
 * Merges the pieces of one area that a query has met. PolygonPart::Group gathers holes and arcs
 * without joining them; JoinArcs then sorts the arcs by entry, splits them into runs by ring and
 * joins each run. An arc leads from its entry to its exit in point order, and one whose entry is
 * not below its exit passes the end of its ring. The joining relies on the order by entry and on
 * getting the arcs of a single ring.
 */
#include "engine/iterator/polygon_part.h"

#include <algorithm>
#include <utility>

namespace {

using Arcs = std::vector<EntryExitPair>;

enum class Meeting { kApart, kJoined, kRingCovered };

bool Wraps(const EntryExitPair& arc) { return arc.m_nEntry >= arc.m_nExit; }

// Extends an arc by the next one of its ring, in the order of their entries, if the two meet.
Meeting Extend(EntryExitPair& arc, const EntryExitPair& next) {
  // Both arcs run to the ring's end, or `next` lies inside the wrapping one, since its entry is
  // not smaller. Only a second wrapping arc can move the exit: {8, 2} and {9, 8} give the exit 8,
  // which reaches the entry and closes the ring.
  if (Wraps(arc)) {
    if (!Wraps(next)) return Meeting::kJoined;
    arc.m_nExit = std::max(arc.m_nExit, next.m_nExit);
    return arc.m_nEntry <= arc.m_nExit ? Meeting::kRingCovered : Meeting::kJoined;
  }

  // Ahead means that `next` starts before this arc ends, behind that it ends after this arc
  // starts. {2, 5} and {4, 9} become {2, 9}; {2, 5} and {8, 3} become {8, 5}; {2, 5} and {4, 3}
  // cover the ring.
  const bool bMeetsAhead = next.m_nEntry <= arc.m_nExit;
  const bool bMeetsBehind = next.m_nExit >= arc.m_nEntry;
  const uint32_t nFirstEntry = std::min(arc.m_nEntry, next.m_nEntry);
  const uint32_t nLastExit = std::max(arc.m_nExit, next.m_nExit);
  if (!Wraps(next)) {
    if (!bMeetsAhead || !bMeetsBehind) return Meeting::kApart;
    arc = {nFirstEntry, nLastExit};
  } else if (bMeetsAhead) {
    if (bMeetsBehind) return Meeting::kRingCovered;
    arc = {nFirstEntry, next.m_nExit};
  } else {
    if (!bMeetsBehind) return Meeting::kApart;
    arc = {next.m_nEntry, nLastExit};
  }
  return Meeting::kJoined;
}

// A last arc that wraps comes round to the ring's first arcs and takes in those that it reaches.
void AbsorbIntoWrappingArc(Arcs& vArcs) {
  EntryExitPair& last = vArcs.back();
  if (!Wraps(last)) return;
  auto itKept = vArcs.begin();
  for (; itKept != vArcs.end() - 1; ++itKept) {
    if (itKept->m_nExit >= last.m_nEntry) continue;
    // The arcs are in order, so the first one out of reach ends the search. With {1, 3}, {5, 6}
    // and a last arc {9, 2}, the first is taken in and {5, 6}, {9, 3} remain.
    if (last.m_nExit < itKept->m_nEntry) break;
    last.m_nExit = std::max(last.m_nExit, itKept->m_nExit);
  }
  vArcs.erase(vArcs.begin(), itKept);
}

// Joins the sorted arcs of one ring, of which there is at least one. Gives no arcs when they cover
// the ring.
Arcs JoinArcsOfRing(const EntryExitPair* pFirst, const EntryExitPair* pEnd) {
  Arcs vJoined{*pFirst};
  for (const EntryExitPair* pNext = pFirst + 1; pNext != pEnd; ++pNext) {
    const Meeting eMeeting = Extend(vJoined.back(), *pNext);
    if (eMeeting == Meeting::kRingCovered) return {};
    if (eMeeting == Meeting::kApart) vJoined.push_back(*pNext);
  }
  AbsorbIntoWrappingArc(vJoined);
  return vJoined;
}

}  // namespace

bool PolygonPart::Group(const PolygonPart& other) {
  if (other.m_referenceId != m_referenceId) return false;
  // Pieces of different types make a crossed group. A group must start as a copy of its first
  // piece, as the default type would differ from that of any real piece.
  if (other.m_nCellType != m_nCellType) m_nCellType = AttrPartialPolygon::kCellCrossed;
  m_vHoles.insert(m_vHoles.end(), other.m_vHoles.begin(), other.m_vHoles.end());
  if (!std::is_sorted(m_vHoles.begin(), m_vHoles.end())) {
    std::sort(m_vHoles.begin(), m_vHoles.end());
  }
  m_vPairs.insert(m_vPairs.end(), other.m_vPairs.begin(), other.m_vPairs.end());
  return true;
}

uint32_t PointIndex2RingIndex(const uint32_t* pRingEnds, uint32_t nRingCount, uint32_t nPoint) {
  // An end belongs to the next ring, hence upper_bound: with the ends 5 and 9, point 4 is in ring
  // 0, point 5 in ring 1, and point 9 gives 2.
  return static_cast<uint32_t>(std::upper_bound(pRingEnds, pRingEnds + nRingCount, nPoint) -
                               pRingEnds);
}

void GroupPairByRing(const uint32_t* pRingEnds, uint32_t nRingCount, Arcs& vPairs,
                     std::vector<size_t>& vRunEnds) {
  const auto ringOf = [&](const EntryExitPair& arc) {
    return PointIndex2RingIndex(pRingEnds, nRingCount, arc.m_nEntry);
  };
  // Points are numbered on from ring to ring, so this order also brings the arcs of a ring
  // together.
  std::sort(vPairs.begin(), vPairs.end(), LessEntryIndex);
  for (size_t i = 1; i <= vPairs.size(); ++i) {
    if (i == vPairs.size() || ringOf(vPairs[i]) != ringOf(vPairs[i - 1])) vRunEnds.push_back(i);
  }
}

void JoinArcs(const uint32_t* pRingEnds, uint32_t nRingCount, PolygonPart& part) {
  std::vector<size_t> vRunEnds;
  GroupPairByRing(pRingEnds, nRingCount, part.m_vPairs, vRunEnds);

  Arcs vKept;
  size_t nRunBegin = 0;
  for (const size_t nRunEnd : vRunEnds) {
    const EntryExitPair* pFirst = part.m_vPairs.data() + std::exchange(nRunBegin, nRunEnd);
    const Arcs vJoined = JoinArcsOfRing(pFirst, part.m_vPairs.data() + nRunEnd);
    vKept.insert(vKept.end(), vJoined.begin(), vJoined.end());
    // An empty result means that the ring is covered, for a run has at least one arc.
    if (!vJoined.empty()) continue;

    const uint32_t nCoveredRing = PointIndex2RingIndex(pRingEnds, nRingCount, pFirst->m_nEntry);
    if (nCoveredRing == 0) {
      // The arcs stay sorted but unjoined here, so m_bPartial must be looked at before them.
      part.m_bPartial = false;
      return;
    }
    part.m_vHoles.push_back(nCoveredRing);
  }
  // Replaced only after the loop, which reads the old arcs through pointers.
  part.m_vPairs = std::move(vKept);
}
