/*
 * Steps through candidate tiles and hands out the shapes of the current one, whole or cut to
 * m_queryBox. A step stores the tile's id in m_currentId, and the geometry list is read through
 * that id later, so a step must come first. A trimmed list is built in m_trimmed, whose lines and
 * rings are views: those kept whole still point at the source's points, those that were cut point
 * into m_cutLines or m_cutPolygons. The next trim empties all three together.
 */
#include "engine/iterator/iterator_tile.h"

#include <algorithm>
#include <iterator>

#include "common/attr/shape/attr_geometry_list.h"
#include "common/kiv/kiv_symbol.h"
#include "engine/iterator/shape_clipping.h"

namespace {

// Calls trim(first, end, kept) with the elements of each feature of the group. A feature of which
// nothing is kept gets no entry.
template <class Element, class Trim>
GeometryGroup<Element> TrimEachFeature(const GeometryGroup<Element>& source, Trim trim) {
  GeometryGroup<Element> kept;
  const Element* pNext = source.m_vElements.data();
  size_t nLeft = source.m_vElements.size();
  for (const GeoInfo& info : source.m_vInfos) {
    // The features' elements lie end to end, so a count that runs past the elements ends the walk.
    // The features before it are kept.
    if (info.m_nCount > nLeft) break;
    const size_t nKeptBefore = kept.m_vElements.size();
    trim(pNext, pNext + info.m_nCount, kept.m_vElements);
    // The count is of what was kept and can exceed the source's, as one line may be cut into
    // several. A feature of two lines, one outside the box and one cut into three stretches, gets
    // 3.
    if (const auto nKept = static_cast<uint32_t>(kept.m_vElements.size() - nKeptBefore)) {
      kept.m_vInfos.push_back({nKept, info.m_nTag});
    }
    // Advances by the source's count, whatever trim kept, to reach the next feature's first
    // element.
    pNext += info.m_nCount;
    nLeft -= info.m_nCount;
  }
  return kept;
}

// Any other result, also for a ring without a clear direction, leaves the ring with the polygon
// before it.
bool StartsPolygon(const BinRing& ring) { return ring.IsClockwise() == BinRing::kClockwise; }

}  // namespace

void IteratorTile::Initialize() { m_nListKey = FindAttribute(KivSymbol::GEOMETRY_LIST); }

bool IteratorTile::NextScanAll(FeatureId& id) {
  if (!IIterator::NextScanAll(id)) return false;
  // Set only on success, so after the last step the previous tile stays current.
  m_currentId = id;
  return true;
}

bool IteratorTile::NextScan(FeatureId& id, bool bExact) {
  while (NextCandidate(id)) {
    // Must precede GetAttrGeometryList, which reads the tile with this id. Rejected candidates
    // become current too.
    m_currentId = id;
    if (!bExact) return true;
    const AttrGeometryList* pTile = GetAttrGeometryList();
    const auto meets = [&](const BinRectangle& box) {
      return RelationshipTo(box, *pTile) != BinRectangle::kDisjoint;
    };
    // A tile without a geometry list is no exact hit. Nor is one without a bounding box, since
    // RelationshipTo then gives kDisjoint.
    if (pTile && MeetsEitherQueryBox(meets)) return true;
  }
  return false;
}

bool IteratorTile::GetGeometryList(const BinGeometryList*& pList, bool bTrim) {
  const AttrGeometryList* pTile = GetAttrGeometryList();
  const BinGeometryList* pWhole = pTile ? pTile->GetGeometryList() : nullptr;
  if (!pWhole) return false;
  // A tile that lies wholly in the query box needs no cutting, so its own list is handed out
  // without a copy.
  if (bTrim && HasQueryBox() && RelationshipTo(m_queryBox, *pTile) != BinRectangle::kContains) {
    TrimGeoList(*pWhole);
    pList = &m_trimmed;
  } else {
    pList = pWhole;
  }
  return true;
}

void IteratorTile::GenBoundingRect(BinRectangle& box, const BinPoint* pPoints, uint32_t nCount) {
  // Union adds to what the box already holds, so the caller's old content has to go first.
  box = BinRectangle();
  box.Union(pPoints, nCount);
}

const AttrGeometryList* IteratorTile::GetAttrGeometryList() const {
  return ReadAttribute<AttrGeometryList>(m_currentId, m_nListKey);
}

BinRectangle::Relationship IteratorTile::RelationshipTo(const BinRectangle& box,
                                                        const AttrGeometryList& tile) {
  // The order of the operands matters: kContains means that `box` contains the tile, not the
  // reverse.
  const BinRectangle* pBox = tile.GetBoundingBox();
  return pBox ? box.GetRelationship(*pBox) : BinRectangle::kDisjoint;
}

BinRectangle::Relationship IteratorTile::RelationshipTo(const BinPoint* pPoints,
                                                        uint32_t nCount) const {
  BinRectangle box;
  GenBoundingRect(box, pPoints, nCount);
  return m_queryBox.GetRelationship(box);
}

void IteratorTile::TrimGeoList(const BinGeometryList& source) {
  // The views in the list and the points they refer to are dropped together. Each source group
  // gets a group in the result, even an empty one, so the groups keep their positions.
  m_trimmed.Clear();
  m_cutLines.clear();
  m_cutPolygons.clear();
  for (const PointGroup& group : source.m_vPointGroups) {
    m_trimmed.m_vPointGroups.push_back(TrimPointGroup(group));
  }
  for (const PolylineGroup& group : source.m_vPolylineGroups) {
    m_trimmed.m_vPolylineGroups.push_back(TrimPolylineGroup(group));
  }
  for (const PolygonGroup& group : source.m_vPolygonGroups) {
    m_trimmed.m_vPolygonGroups.push_back(TrimPolygonGroup(group));
  }
}

PointGroup IteratorTile::TrimPointGroup(const PointGroup& source) const {
  return TrimEachFeature(source, [&](const BinPoint* pFirst, const BinPoint* pEnd, auto& vKept) {
    // Points are copied by value, so unlike lines and rings they need no storage beside the list.
    std::copy_if(pFirst, pEnd, std::back_inserter(vKept),
                 [&](const BinPoint& point) { return m_queryBox.Contains(point); });
  });
}

PolylineGroup IteratorTile::TrimPolylineGroup(const PolylineGroup& source) {
  return TrimEachFeature(source, [&](const BinPolyline* pLine, const auto* pEnd, auto& vKept) {
    for (; pLine != pEnd; ++pLine) {
      const auto eRelationship = RelationshipTo(pLine->m_pPoints, pLine->m_nCount);
      if (eRelationship == BinRectangle::kDisjoint) continue;
      // The test is on the line's bounding box. With m_bKeepWhole a line stays uncut as soon as
      // that box meets the query box.
      if (eRelationship == BinRectangle::kContains || source.m_bKeepWhole) {
        vKept.push_back(*pLine);
      } else {
        // TrimPolyline clears the vector it is given, so each cut line needs its own. A std::list
        // leaves the earlier ones in place when it grows.
        TrimPolyline(m_queryBox, *pLine, m_cutLines.emplace_back(), vKept);
      }
    }
  });
}

PolygonGroup IteratorTile::TrimPolygonGroup(const PolygonGroup& source) {
  return TrimEachFeature(source, [&](const BinRing* pOuter, const BinRing* pEnd, auto& vKept) {
    while (pOuter != pEnd) {
      // The search starts after pOuter, so the first ring opens a polygon whatever its direction.
      // If only the first and fourth of four rings are clockwise, the polygons have three rings
      // and one.
      const BinRing* pNextOuter = std::find_if(pOuter + 1, pEnd, StartsPolygon);
      TrimPolygon(pOuter, pNextOuter, source.m_bKeepWhole, vKept);
      pOuter = pNextOuter;
    }
  });
}

void IteratorTile::TrimPolygon(const BinRing* pFirst, const BinRing* pEnd, bool bKeepWhole,
                               std::vector<BinRing>& vKept) {
  std::vector<BinPoint> vPoints;
  BinPolygon polygon;
  for (const BinRing* pRing = pFirst; pRing != pEnd; ++pRing) {
    // Clipping takes one run of points with ring ends: rings of 5 and 4 points give the ends 5 and
    // 9.
    vPoints.insert(vPoints.end(), pRing->begin(), pRing->end());
    polygon.m_vRingEnds.push_back(static_cast<uint32_t>(vPoints.size()));
  }
  // Taken after the last insert, since a growing vector moves its points.
  polygon.m_pPoints = vPoints.data();

  const auto eRelationship = RelationshipTo(polygon.m_pPoints, polygon.PointCount());
  if (eRelationship == BinRectangle::kDisjoint) return;
  if (eRelationship == BinRectangle::kContains || bKeepWhole) {
    // Keeps the source's own rings, because vPoints is gone on return.
    vKept.insert(vKept.end(), pFirst, pEnd);
    return;
  }
  // The clipped rings refer to this result, so it has to live as long as m_trimmed.
  ClipPolygonResults& cut = m_cutPolygons.emplace_back();
  const int nRings = m_queryBox.Clip(polygon.View(), cut);
  for (int i = 0; i < nRings; ++i) vKept.push_back(cut.Ring(i));
}
