// The walks of the polygon iterator. Its geometry is in iterator_polygon_geometry.cpp.
#include "engine/iterator/iterator_polygon.h"

#include <algorithm>
#include <utility>

#include "common/attr/shape/attr_polygon.h"
#include "common/attr/vesk_symbol.h"
#include "common/kiv/kiv_symbol.h"

void IteratorPolygon::Initialize() {
  m_nPolygonKey = FindAttribute(KivSymbol::SHAPE_RING);
  m_nPartialKey = FindAttribute(VeskSymbol::PARTIAL_POLYGON);
}

void IteratorPolygon::Reset() {
  m_vParts.clear();
  m_nNextPart = 0;
  m_vGroups.clear();
  m_nNextGroup = 0;
  m_vFoundByPiece.clear();
  SetCurrent(FeatureId(), std::nullopt);
  ForgetPolygon();
}

bool IteratorPolygon::NextScanAll(FeatureId& id) {
  if (!NextScanAllUnsplit(id, m_nPartialKey)) return false;
  SetCurrent(id, std::nullopt);
  return true;
}

bool IteratorPolygon::NextScan(FeatureId& id, bool bExact) {
  ForgetPolygon();
  while (NextCandidate(id)) {
    if (IsPartialObject(id)) {
      if (PolygonPart part; GetPolygonPart(id, part)) m_vParts.push_back(std::move(part));
    } else if (!bExact || GetPolygonInQueryBox(id)) {
      SetCurrent(id, std::nullopt);
      return true;
    }
  }
  return NextMergeScan(id);
}

// Groups whose arcs close are returned from the loop at once; the others wait in m_vGroups. They
// are handed out only when no part is left, so the list no longer grows while m_nCurrentGroup
// points into it.
bool IteratorPolygon::NextMergeScan(FeatureId& id) {
  // GroupNextParts joins neighbours only, so the pieces of an area must stand together. Sorting
  // again later would break the groups, which know their members by position in m_vParts.
  if (m_nNextPart == 0) std::sort(m_vParts.begin(), m_vParts.end(), LessPolygonPart);
  while (m_nNextPart < m_vParts.size()) {
    PolygonIdPart next = GroupNextParts();
    PolygonPart& group = next.m_group;
    // A group is cut, when it is handed out, to the query box on its area's side of the 180th
    // meridian.
    const bool bMeets = GetPolygonInQueryBox(group.m_referenceId) != nullptr;
    // The test above can change m_queryBox for each group, so the box is kept with the group and
    // put back when the group becomes the hit.
    next.m_queryBox = m_queryBox;
    if (group.IsWhollyInside()) {
      // A member count of 0 makes GetRings give the query box itself as the ring, without reading
      // any arcs, unless the cell type is kCellEmpty.
      m_vGroups.push_back({std::move(group), 0, 0, next.m_queryBox});
      continue;
    }
    if (!bMeets) continue;
    if (next.m_nMemberCount > 1) ConnectEntryExitPairs(group);
    // A group that is no longer partial becomes a hit without a group index, so GetRings clips the
    // complete area.
    if (!group.m_bPartial) {
      id = group.m_referenceId;
      SetCurrent(id, std::nullopt);
      return true;
    }
    m_vGroups.push_back(std::move(next));
  }

  if (m_nNextGroup == m_vGroups.size()) {
    Reset();
    return false;
  }
  const PolygonIdPart& next = m_vGroups[m_nNextGroup];
  id = next.m_group.m_referenceId;
  m_queryBox = next.m_queryBox;
  SetCurrent(id, m_nNextGroup++);
  return true;
}

// If the pieces of an area stand at 3, 4 and 5, the first member is 3 and m_nNextPart ends at 6,
// which gives a count of 3. GroupCoversQueryBox looks up the same range later.
PolygonIdPart IteratorPolygon::GroupNextParts() {
  PolygonIdPart next{m_vParts[m_nNextPart], m_nNextPart, 0, {}};
  ++m_nNextPart;
  while (m_nNextPart < m_vParts.size() && next.m_group.Group(m_vParts[m_nNextPart])) ++m_nNextPart;
  next.m_nMemberCount = m_nNextPart - next.m_nFirstMember;
  return next;
}

void IteratorPolygon::ConnectEntryExitPairs(PolygonPart& part) {
  if (part.m_vPairs.empty()) return;
  const AttrPolygon* pPolygon = GetPolygonInQueryBox(part.m_referenceId);
  if (!pPolygon) return;
  const uint32_t* pRingEnds = nullptr;
  const uint32_t nRingCount = pPolygon->GetRings(&pRingEnds);
  JoinArcs(pRingEnds, nRingCount, part);
}

bool IteratorPolygon::NextContain(const BinPoint& point, FeatureId& id) {
  ForgetPolygon();
  PolygonPart piece;
  while (NextCandidate(id)) {
    if (IsPartialObject(id)) {
      if (!GetPolygonPart(id, piece)) continue;
      id = piece.m_referenceId;
      // An area is noted only once a piece of it has contained the point, so a piece that misses
      // does not hide the area's other pieces.
      const bool bFoundBefore = std::count(m_vFoundByPiece.begin(), m_vFoundByPiece.end(), id) > 0;
      if (bFoundBefore || !PieceContains(piece, point)) continue;
      m_vFoundByPiece.push_back(id);
    } else if (!PolygonContains(id, point)) {
      continue;
    }
    SetCurrent(id, std::nullopt);
    return true;
  }
  return false;
}

void IteratorPolygon::SetCurrent(const FeatureId& id, std::optional<size_t> nGroup) {
  m_currentId = id;
  m_nCurrentGroup = nGroup;
}

bool IteratorPolygon::GetPolygonPart(const FeatureId& id, PolygonPart& part) const {
  const auto* pValue = ReadAttribute<AttrPartialPolygon>(id, m_nPartialKey);
  if (!pValue) return false;
  const uint32_t* pHoles = nullptr;
  const uint32_t nHoles = pValue->GetHoleIndexes(&pHoles);
  const EntryExitPair* pPairs = nullptr;
  const uint32_t nPairs = pValue->GetEntryExitPairs(&pPairs);
  // A count without its array is refused here, before the pointers are used for copying.
  if ((nHoles > 0 && !pHoles) || (nPairs > 0 && !pPairs)) return false;

  part.m_referenceId = FeatureId(id.SetId(), pValue->GetReferenceId());
  part.m_bPartial = true;
  part.m_nCellType = pValue->GetQuadCellType();
  part.m_cell = {pValue->GetLowerBoundary(), pValue->GetUpperBoundary()};
  // Assigning replaces the old contents, which matters because NextContain reads one candidate
  // after another into the same piece.
  part.m_vHoles.assign(pHoles, pHoles + nHoles);
  part.m_vPairs.assign(pPairs, pPairs + nPairs);
  return true;
}

// This is a binary search, so the list must be in order. With areas 2, 5 and 9, looking for 5
// gives 1, while looking for 6 stops at 9 and gives -1.
int IteratorPolygon::GetPolygonIndex(const FeatureId& id,
                                     const std::vector<PolygonIdPart>& vGroups) {
  const auto it = std::partition_point(vGroups.begin(), vGroups.end(), [&](const auto& entry) {
    return entry.m_group.m_referenceId < id;
  });
  const bool bFound = it != vGroups.end() && it->m_group.m_referenceId == id;
  return bFound ? static_cast<int>(it - vGroups.begin()) : -1;
}
