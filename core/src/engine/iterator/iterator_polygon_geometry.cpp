// The geometry of the polygon iterator: decoding areas, clipping them, and what they contain.
#include <algorithm>

#include "common/attr/shape/attr_polygon.h"
#include "engine/cache/attr_value_cache.h"
#include "engine/file/feat_set_base.h"
#include "engine/iterator/iterator_polygon.h"
#include "engine/iterator/shape_clipping.h"
#include "engine/reader/vesk_reader_impl.h"

namespace {

// The rings of a decoded area, without its points, which are read only when they are needed.
BinPolygonComplete RingEndsOf(const AttrPolygon& value) {
  BinPolygonComplete polygon;
  polygon.m_nRingCount = value.GetRings(&polygon.m_pRingEnds);
  return polygon;
}

uint32_t PointCount(const BinPolygonComplete& polygon) {
  return polygon.m_pRingEnds[polygon.m_nRingCount - 1];
}

bool IsWellFormed(const AttrPolygon& value) {
  const BinPolygonComplete rings = RingEndsOf(value);
  return rings.m_nRingCount > 0 && rings.m_pRingEnds && value.GetBoundary() &&
         std::is_sorted(rings.m_pRingEnds, rings.m_pRingEnds + rings.m_nRingCount);
}

// Has no rings when there is no value or its points cannot be read.
BinPolygonComplete ReadWhole(const AttrPolygon* pValue) {
  if (!pValue) return {};
  BinPolygonComplete polygon = RingEndsOf(*pValue);
  const bool bRead = pValue->GetPoints(&polygon.m_pPoints) == PointCount(polygon);
  return bRead && polygon.m_pPoints ? polygon : BinPolygonComplete();
}

// Empty when there is no such ring or it cannot be read.
BinRing ReadRing(const AttrPolygon& value, uint32_t nRing) {
  BinRing ring;
  if (nRing < value.GetNumberOfRings()) {
    ring.m_nCount = value.GetPointsInRing(nRing, &ring.m_pPoints);
  }
  return ring.m_pPoints ? ring : BinRing();
}

// Gathers the arcs and holes of a part, which the file merely claims to belong to the area.
class PartReader {
 public:
  PartReader(const AttrPolygon& value, std::vector<BinPoint>& vPoints)
      : m_value(value), m_rings(RingEndsOf(value)), m_vPoints(vPoints) {}

  // The pieces of the result point into the vector given.
  bool Read(const PolygonPart& part, BinPolygonPartial& polygon) {
    m_vPoints.clear();
    for (const EntryExitPair& arc : part.m_vPairs) {
      if (!AddRun(arc, false, polygon)) return false;
    }
    for (const uint32_t nHole : part.m_vHoles) {
      if (nHole == 0 || nHole >= m_rings.m_nRingCount) return false;
      const EntryExitPair ring{m_rings.m_pRingEnds[nHole - 1], m_rings.m_pRingEnds[nHole] - 1};
      if (!AddRun(ring, true, polygon)) return false;
    }
    const BinPoint* pNext = m_vPoints.data();
    for (BinPolyline& piece : polygon.m_vPieces) {
      piece.m_pPoints = pNext;
      pNext += piece.m_nCount;
    }
    return true;
  }

 private:
  // Arcs share the edges on which they leave and enter a cell, but no sound part repeats the area
  // this often. A damaged one could otherwise ask for all of it thousands of times.
  static constexpr uint64_t kMaxRepeats = 8;

  bool AddRun(const EntryExitPair& run, bool bClosed, BinPolygonPartial& polygon) {
    const uint32_t nRing = RingOf(run.m_nEntry);
    if (nRing == m_rings.m_nRingCount || nRing != RingOf(run.m_nExit)) return false;
    const uint32_t nCount = m_value.GetRangePoints(run.m_nEntry, run.m_nExit, nullptr);
    const size_t nStart = m_vPoints.size();
    if (nCount == 0 || uint64_t{nCount} + nStart > kMaxRepeats * PointCount(m_rings)) return false;
    m_vPoints.resize(nStart + nCount);
    return m_value.GetRangePoints(run.m_nEntry, run.m_nExit, &m_vPoints[nStart]) == nCount &&
           polygon.Add({nCount, nullptr}, bClosed);
  }

  uint32_t RingOf(uint32_t nPoint) const {
    return PointIndex2RingIndex(m_rings.m_pRingEnds, m_rings.m_nRingCount, nPoint);
  }

  const AttrPolygon& m_value;
  const BinPolygonComplete m_rings;
  std::vector<BinPoint>& m_vPoints;
};

// Clips in Mercator coordinates a polygon whose points are those of vPoints.
template <class Polygon>
int ClipProjected(const BinRectangle& box, const Polygon& polygon, std::vector<BinPoint>& vPoints,
                  ClipPolygonResults& results) {
  ProjectAll(vPoints);
  const int nResult = Projected(box).Clip(polygon, results);
  for (std::vector<BinPoint>& vRing : results.m_vRings) UnprojectAll(vRing);
  return nResult;
}

bool RingsContain(const ClipPolygonResults& results, double dX, double dY) {
  bool bInside = false;
  for (uint32_t i = 0; i < results.RingCount(); ++i) {
    const BinRing ring = results.Ring(i);
    if (!ring.m_bOuter && ring.Contains(dX, dY)) return false;
    if (ring.m_bOuter && !bInside) bInside = ring.Contains(dX, dY);
  }
  return bInside;
}

double Midway(int32_t nLow, int32_t nHigh) { return (static_cast<double>(nLow) + nHigh) / 2; }

}  // namespace

const AttrPolygon* IteratorPolygon::GetPolygon(const FeatureId& id) {
  if (m_pCachedPolygon && id == m_cachedId) return m_pCachedPolygon;
  return Remember(id, ReadAttribute<AttrPolygon>(id, m_nPolygonKey));
}

const AttrPolygon* IteratorPolygon::GetPolygon(const FeatureId& id, const BinRectangle& box) {
  if (!m_pCachedPolygon || id != m_cachedId) Remember(id, DecodeIfInBox(id, box));
  // Not every encoding heeds the pre-check.
  const bool bInBox = m_pCachedPolygon && box.IsOverlap(*m_pCachedPolygon->GetBoundary());
  return bInBox ? m_pCachedPolygon : nullptr;
}

const AttrPolygon* IteratorPolygon::DecodeIfInBox(const FeatureId& id,
                                                  const BinRectangle& box) const {
  if (m_nPolygonKey == kNoAttribute) return nullptr;
  VeskReaderImpl& reader = m_pReader->Impl();
  const AttrPosition position = reader.GetAttrPosition(id, m_nPolygonKey);
  if (!position.IsValid()) return nullptr;
  auto* pValue = dynamic_cast<AttrPolygon*>(reader.GetAttrValueCache().GetAttrValue(
      id.SetId(), m_pFeatSet->GetLocalIndex(m_nPolygonKey)));
  if (!pValue) return nullptr;
  pValue->PreCheck(box);
  const int nBits =
      pValue->FromVesk(id, position.m_pData, position.m_nAddress, position.m_nBitOffset);
  return nBits > 0 ? pValue : nullptr;
}

const AttrPolygon* IteratorPolygon::Remember(const FeatureId& id, const AttrPolygon* pPolygon) {
  m_cachedId = id;
  m_pCachedPolygon = pPolygon && IsWellFormed(*pPolygon) ? pPolygon : nullptr;
  return m_pCachedPolygon;
}

template <class Polygon>
void IteratorPolygon::InitResultsArray(const Polygon& polygon, uint32_t nRingCount) {
  m_vRings.resize(nRingCount);
  for (uint32_t i = 0; i < nRingCount; ++i) m_vRings[i] = polygon.Ring(i);
}

int IteratorPolygon::GetFeaturePoints(const BinRing*& pRings, bool bClip, bool bProject) {
  ForgetPolygon();
  m_vRings.clear();
  if (bClip && HasQueryBox()) {
    GetRings(bProject);
  } else {
    const BinPolygonComplete polygon = ReadWhole(GetPolygon(m_currentId));
    InitResultsArray(polygon, polygon.m_nRingCount);
  }
  pRings = m_vRings.empty() ? nullptr : m_vRings.data();
  return static_cast<int>(m_vRings.size());
}

void IteratorPolygon::GetRings(bool bProject) {
  if (!m_nCurrentGroup) return ClipCompleteObject(m_currentId, bProject);
  const PolygonIdPart& group = m_vGroups[*m_nCurrentGroup];
  if (group.m_group.m_nCellType == AttrPartialPolygon::kCellEmpty) return;
  if (group.m_nMemberCount == 0) return Box2Result();
  ClipPartialObject(group, bProject);
}

void IteratorPolygon::ClipCompleteObject(const FeatureId& id, bool bProject) {
  const AttrPolygon* pValue = GetPolygonInQueryBox(id);
  BinPolygonComplete polygon = ReadWhole(pValue);
  if (polygon.m_nRingCount == 0) return;
  if (m_queryBox.GetRelationship(*pValue->GetBoundary()) == BinRectangle::kContains) {
    return InitResultsArray(polygon, polygon.m_nRingCount);
  }

  int nResult = 0;
  if (bProject) {
    m_vClipInput.assign(polygon.m_pPoints, polygon.m_pPoints + PointCount(polygon));
    polygon.m_pPoints = m_vClipInput.data();
    nResult = ClipProjected(m_queryBox, polygon, m_vClipInput, m_clipResults);
  } else {
    nResult = m_queryBox.Clip(polygon, m_clipResults);
  }
  if (nResult > 0) InitResultsArray(m_clipResults, m_clipResults.RingCount());
}

void IteratorPolygon::ClipPartialObject(const PolygonIdPart& group, bool bProject) {
  const int nResult = ClipPartialObjectImpl(group.m_group, m_queryBox, m_clipResults, bProject);
  if (nResult > 0) {
    InitResultsArray(m_clipResults, m_clipResults.RingCount());
  } else if (nResult == BinRectangle::kClipNothingInside && GroupCoversQueryBox(group, bProject)) {
    Box2Result();
  }
}

int IteratorPolygon::ClipPartialObjectImpl(const PolygonPart& part, const BinRectangle& box,
                                           ClipPolygonResults& results, bool bProject) {
  const AttrPolygon* pValue = GetPolygon(part.m_referenceId, box);
  BinPolygonPartial polygon;
  if (!pValue || !PartReader(*pValue, m_vClipInput).Read(part, polygon)) {
    return BinRectangle::kClipFailed;
  }
  return bProject ? ClipProjected(box, polygon, m_vClipInput, results) : box.Clip(polygon, results);
}

void IteratorPolygon::Box2Result() {
  m_clipResults.m_vRings.assign(1, m_queryBox.Outline());
  m_clipResults.m_vOuter.assign(1, true);
  InitResultsArray(m_clipResults, 1);
}

// No arc enters the box, so any one point of it tells whether all of it is in the area.
bool IteratorPolygon::GroupCoversQueryBox(const PolygonIdPart& group, bool bProject) {
  const auto itFirst = m_vParts.begin() + group.m_nFirstMember;
  const auto itEnd = itFirst + group.m_nMemberCount;
  const auto itPiece = std::find_if(itFirst, itEnd, [&](const PolygonPart& piece) {
    return bProject ? Projected(m_queryBox).IsOverlap(Projected(piece.m_cell))
                    : m_queryBox.IsOverlap(piece.m_cell);
  });
  BinRectangle shared;
  return itPiece != itEnd && itPiece->m_nCellType != AttrPartialPolygon::kCellEmpty &&
         m_queryBox.Overlap(itPiece->m_cell, shared) &&
         PieceCovers(*itPiece, Midway(shared.m_ptMin.m_nX, shared.m_ptMax.m_nX),
                     Midway(shared.m_ptMin.m_nY, shared.m_ptMax.m_nY));
}

// Whether a position in the piece's cell is in the area.
bool IteratorPolygon::PieceCovers(const PolygonPart& piece, double dX, double dY) {
  if (piece.m_nCellType != AttrPartialPolygon::kCellInside) {
    return ClipPartialObjectImpl(piece, piece.m_cell, m_clipResults, false) > 0 &&
           RingsContain(m_clipResults, dX, dY);
  }
  if (piece.m_vHoles.empty()) return true;
  const AttrPolygon* pValue = GetPolygon(piece.m_referenceId);
  return pValue && std::none_of(piece.m_vHoles.begin(), piece.m_vHoles.end(), [&](uint32_t nHole) {
           return ReadRing(*pValue, nHole).Contains(dX, dY);
         });
}

bool IteratorPolygon::PieceContains(const PolygonPart& piece, const BinPoint& point) {
  if (!piece.m_cell.Contains(point)) return false;
  // Rings clipped to the cell run along its border, and a ring does not contain its own line.
  if (!piece.m_vPairs.empty() && piece.m_cell.OnBoxEdge2(point) != 0) {
    return PolygonContains(piece.m_referenceId, point);
  }
  return PieceCovers(piece, point.m_nX, point.m_nY);
}

bool IteratorPolygon::PolygonContains(const FeatureId& id, const BinPoint& point) {
  // A ring does not contain its own line, so the point must be strictly within the boundary.
  const AttrPolygon* pValue = GetPolygon(id, BinRectangle(point, point));
  if (!pValue || !ReadRing(*pValue, 0).Contains(point)) return false;
  for (uint32_t nHole = 1; nHole < pValue->GetNumberOfRings(); ++nHole) {
    if (ReadRing(*pValue, nHole).Contains(point)) return false;
  }
  return true;
}

bool IteratorPolygon::Contains(const BinPoint& point, const ClipPolygonResults& results) {
  return RingsContain(results, point.m_nX, point.m_nY);
}
