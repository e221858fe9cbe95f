// The pieces into which the spatial index cuts a large area, and how the pieces that a query has
// met are put together again. Points are numbered on from ring to ring, and a ring's end is the
// index just past its last point.
#pragma once

#include <cstdint>
#include <vector>

#include "common/attr/shape/attr_partial_polygon.h"
#include "common/base/feature_id.h"
#include "common/geometry/bin_rectangle.h"
#include "common/geometry/entry_exit_pair.h"

// What lies of an area in one quad cell or, once grouped, in several.
struct PolygonPart {
  // Takes in the holes and arcs of another piece. False, with no change, if it is of another area.
  bool Group(const PolygonPart& other);

  // Nothing but the inside of the area is in the cells.
  bool IsWhollyInside() const {
    return m_nCellType == AttrPartialPolygon::kCellInside && m_vHoles.empty() && m_vPairs.empty();
  }

  FeatureId m_referenceId;
  bool m_bPartial = false;  // Cleared when the arcs turn out to close the outer ring.
  uint32_t m_nCellType = UINT32_MAX;
  BinRectangle m_cell;
  std::vector<uint32_t> m_vHoles;  // Ring numbers.
  std::vector<EntryExitPair> m_vPairs;
};

// A group, and where its members are in the sorted list of pieces. A group that is wholly inside
// its area needs no members.
struct PolygonIdPart {
  PolygonPart m_group;
  size_t m_nFirstMember = 0;
  size_t m_nMemberCount = 0;
  BinRectangle m_queryBox;  // Of the query's boxes, the one that the area meets.
};

inline bool LessPolygonPart(const PolygonPart& a, const PolygonPart& b) {
  return a.m_referenceId.Index() < b.m_referenceId.Index();
}

inline bool LessEntryIndex(const EntryExitPair& a, const EntryExitPair& b) {
  return a.m_nEntry < b.m_nEntry;
}

// The ring that holds a point; nRingCount for a point beyond the last ring.
uint32_t PointIndex2RingIndex(const uint32_t* pRingEnds, uint32_t nRingCount, uint32_t nPoint);

// Sorts the arcs by entry and appends to vRunEnds the index just past the last arc of each ring.
void GroupPairByRing(const uint32_t* pRingEnds, uint32_t nRingCount,
                     std::vector<EntryExitPair>& vPairs, std::vector<size_t>& vRunEnds);

// Joins the arcs that touch or overlap. Arcs that run all round a hole are replaced by that hole;
// if they run all round the outer ring the part is no longer partial, and nothing more is done.
void JoinArcs(const uint32_t* pRingEnds, uint32_t nRingCount, PolygonPart& part);
