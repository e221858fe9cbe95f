/*
 * Turns the cells into which KeyLib cuts a shape into records that use the shape's own point
 * numbers. KeyLib's form of a polygon has two more entries for each ring, so indices go through
 * the table of FillPolygonRevertIndex, which must be built from the same polygon first. Each run
 * of slots in a polygon cell is a ring: one with boundary slots gives entry and exit pairs, and an
 * uncut counter-clockwise one is recorded as a hole. An exit that cannot be found leaves
 * FromPolygonCellToPartialgon as a thrown int.
 */
#include "engine/key/partial_shapes.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <optional>

#include "engine/key/map_coordinates.h"
#include "keylib/polygon_piece.h"

using KeyLib::CellVertex;
using KeyLib::kBoundaryIndex;
using KeyLib::KeyPoint;
using KeyLib::keyPolygon;

namespace {

constexpr int kClockwise = 1;
constexpr int kCounterClockwise = 0;
constexpr int kNoOrientation = -1;
constexpr int kNoExitIndex = -1;

bool IsPolygonEntry(const keyPolygon& polygon, int32_t nIndex, KeyPoint point) {
  // The sign is tested before the cast, since marks such as kBoundaryIndex are no entries. The
  // empty entry that ends a ring equals no point.
  return nIndex >= 0 && static_cast<size_t>(nIndex) < polygon.m_vEntries.size() &&
         polygon.m_vEntries[nIndex] == point;
}

// False for a crossing point, which has the index of the entry before it.
bool LiesOnItsEntry(const keyPolygon& polygon, const CellVertex& slot) {
  return IsPolygonEntry(polygon, slot.m_nIndex, slot.m_point);
}

bool IsClosed(const CellVertex* pRing, size_t nCount) {
  // The least closed ring has three points and the repeated first one.
  return nCount > 3 && pRing[0].m_point == pRing[nCount - 1].m_point;
}

// Goes once round the ring from its boundary slot `nStart`.
void AppendPairs(const keyPolygon& polygon, const std::vector<uint32_t>& vRevertIndex,
                 const CellVertex* pRing, size_t nCount, size_t nStart,
                 std::vector<EntryExitPair>& vPairs) {
  // The repeated last slot is left out, or the walk would meet the first point twice.
  const size_t nDistinct = IsClosed(pRing, nCount) ? nCount - 1 : nCount;
  std::optional<uint32_t> nEntry;
  for (size_t nStep = 1; nStep <= nDistinct; ++nStep) {
    // Starts just after nStart and ends on it, so that the boundary slot there closes the last
    // stretch. With 6 slots and a start at 2 the order is 3, 4, 5, 0, 1, 2.
    const size_t nSlot = (nStart + nStep) % nDistinct;
    const int32_t nIndex = pRing[nSlot].m_nIndex;
    if (!nEntry && nIndex >= 0) {
      nEntry = vRevertIndex.at(nIndex);
    } else if (nEntry && nIndex == kBoundaryIndex) {
      const int nExit = GetExitPointIndex(nSlot, pRing, nCount, polygon);
      // The pair ends at the point after the exit entry. In a single ring of 4 points the exit
      // entry 3 gives point 0 and the closing entry 4 gives point 1, which is why the table covers
      // both closing entries.
      vPairs.push_back({*nEntry, vRevertIndex.at(nExit + 1)});
      nEntry.reset();
    }
  }
}

uint32_t RingOfPoint(const BinPolygon& polygon, uint32_t nPoint) {
  const std::vector<uint32_t>& vEnds = polygon.m_vRingEnds;
  const auto it = std::upper_bound(vEnds.begin(), vEnds.end(), nPoint);
  return it == vEnds.end() ? std::numeric_limits<uint32_t>::max()
                           : static_cast<uint32_t>(it - vEnds.begin());
}

}  // namespace

void FromPolylineCellToPartialline(const KeyLib::keyPolyline& polyline,
                                   const KeyLib::keyPolylineCell& cell,
                                   std::vector<PartialPolyline>& vPieces) {
  KeyLib::forEachRun(cell.m_vSlots, [&](const CellVertex* pRun, size_t nCount) {
    const CellVertex& last = pRun[nCount - 1];
    // A crossing point has the index of the point before it, so the end is moved on to take in the
    // whole segment: a cut between points 7 and 8 ends the piece at 8, a cut on point 7 at 7.
    const bool bEndsInsideSegment = last.m_point != polyline.m_vPoints.at(last.m_nIndex);
    vPieces.push_back({cell.m_key, static_cast<uint32_t>(pRun[0].m_nIndex),
                       static_cast<uint32_t>(last.m_nIndex + bEndsInsideSegment), cell.m_nLevel});
  });
}

void FillPolygonRevertIndex(const BinPolygon& polygon, std::vector<uint32_t>& vRevertIndex) {
  vRevertIndex.clear();
  uint32_t nFirst = 0;
  for (const uint32_t nEnd : polygon.m_vRingEnds) {
    for (uint32_t nPoint = nFirst; nPoint < nEnd; ++nPoint) vRevertIndex.push_back(nPoint);
    // Rings of 4 and 3 points give 0 1 2 3 0 1 4 5 6 4 5.
    vRevertIndex.insert(vRevertIndex.end(), {nFirst, nFirst + 1});
    nFirst = nEnd;
  }
}

void FromPolygonCellToPartialgon(const BinPolygon& polygon,
                                 const std::vector<uint32_t>& vRevertIndex,
                                 const keyPolygon& keyPolygon, const KeyLib::keyPolygonCell& cell,
                                 const KeyLib::GeoConversionParameters& conversion,
                                 PartialPolygon& piece) {
  piece.m_key = cell.m_key;
  piece.m_ptMin = MapPointOf(cell.m_box.min, conversion);
  piece.m_ptMax = MapPointOf(cell.m_box.max, conversion);

  unsigned nUnclosed = 0;
  KeyLib::forEachRun(cell.m_vSlots, [&](const CellVertex* pRing, size_t nCount) {
    // An unclosed ring is counted for the message below but is still recorded.
    if (!IsClosed(pRing, nCount)) ++nUnclosed;
    const CellVertex* pBoundary = std::find_if(pRing, pRing + nCount, [](const CellVertex& slot) {
      return slot.m_nIndex == kBoundaryIndex;
    });
    if (pBoundary != pRing + nCount) {
      // Pairs and holes are appended, so the caller has to pass a fresh piece.
      AppendPairs(keyPolygon, vRevertIndex, pRing, nCount, pBoundary - pRing, piece.m_vPairs);
    } else if (Is_Polygon_Clockwise(keyPolygon, pRing, nCount) == kCounterClockwise) {
      // The ring is uncut, so any of its slots would lead to the same ring number.
      piece.m_vHoles.push_back(RingOfPoint(polygon, vRevertIndex.at(pRing[0].m_nIndex)));
    }
  });
  if (nUnclosed > 0) {
    std::printf("There are %u unclosed ring in cell %u\n", nUnclosed,
                static_cast<unsigned>(cell.m_key));
  }
  piece.m_bCellType = !piece.m_vPairs.empty();
}

int GetExitPointIndex(size_t nSlot, const CellVertex* pRing, size_t nCount,
                      const keyPolygon& polygon) {
  // In a closed ring the last slot repeats slot 0, so the slot before slot 0 is the last but one.
  const int32_t nIndex = pRing[nSlot == 0 ? nCount - 2 : nSlot - 1].m_nIndex;
  if (nIndex < 0) throw int{kNoExitIndex};
  // If the ring leaves the cell exactly at the next entry, that entry is the exit. Otherwise it is
  // the entry before the crossing.
  return IsPolygonEntry(polygon, nIndex + 1, pRing[nSlot].m_point) ? nIndex + 1 : nIndex;
}

int Is_Polygon_Clockwise(const keyPolygon& polygon, const CellVertex* pRing, size_t nCount) {
  for (size_t i = 0; i + 1 < nCount; ++i) {
    // One slot off its entry shows that the ring was cut. The loop leaves out the last slot, which
    // repeats the first.
    if (!LiesOnItsEntry(polygon, pRing[i])) return kClockwise;
  }
  const double dArea = KeyLib::signedRingArea(pRing, nCount);
  if (dArea == 0) return kNoOrientation;
  return dArea > 0 ? kClockwise : kCounterClockwise;
}

bool IsSegmentOnBoundary(KeyPoint from, KeyPoint to, const KeyLib::KeyBox& box) {
  // Compares with the side's line only, not with its ends.
  return (from.x == to.x && (from.x == box.min.x || from.x == box.max.x)) ||
         (from.y == to.y && (from.y == box.min.y || from.y == box.max.y));
}

bool IsSegmentOnBoundary(const keyPolygon& polygon, const std::vector<uint32_t>& vRevertIndex,
                         const CellVertex& from, const CellVertex& to, const KeyLib::KeyBox& box) {
  // Comparing through the table also finds the closing edge: in a first ring of 4 points, from
  // entry 3 to entry 0, both sides give point 0. The entry after `from` exists, as the empty one
  // ends the ring.
  const bool bPolygonEdge = LiesOnItsEntry(polygon, from) && LiesOnItsEntry(polygon, to) &&
                            vRevertIndex.at(from.m_nIndex + 1) == vRevertIndex.at(to.m_nIndex);
  return !bPolygonEdge && IsSegmentOnBoundary(from.m_point, to.m_point, box);
}
