/*
 * Walks the feature sets of a query one after the other and hands out the ids and shapes of the
 * hits. Binding or resetting puts a null iterator in place, so the first step runs straight on to
 * the search for a set. That search picks the next set that may hold hits and binds a borrowed
 * iterator to it. Requests for geometry go to this same iterator and concern the current id, so
 * they need a successful step before them. Lines are handed out from members that the next line
 * request overwrites.
 */
#include "engine/query/result_set.h"

#include <algorithm>
#include <utility>

#include "common/geometry/bin_band_hull.h"
#include "common/geometry/bin_geometry.h"
#include "engine/file/vesk_file_manager.h"
#include "engine/iterator/iterator_null_query.h"
#include "engine/iterator/iterator_point.h"
#include "engine/iterator/iterator_polygon.h"
#include "engine/iterator/iterator_polyline.h"
#include "engine/iterator/iterator_tile.h"
#include "engine/iterator/shape_clipping.h"
#include "engine/key/map_coordinates.h"
#include "engine/reader/vesk_reader_impl.h"
#include "engine/search/spatial_searcher.h"

namespace {

bool IsInRegions(const FeatSetItem& item, const std::vector<std::string>& vTags) {
  // A query without tags takes sets of any region, and a set without a tag belongs to every
  // region.
  return vTags.empty() || item.m_strTag.empty() ||
         std::find(vTags.begin(), vTags.end(), item.m_strTag) != vTags.end();
}

// A coverage may wrap round the 180th meridian or have no area, and what lies on its edges is
// inside it. One whose west is its east lies on that meridian alone, though a KeyLib box would wrap
// all the way round.
bool Meets(const BinRectangle& coverage, const BinRectangle& box) {
  const int32_t nLon = coverage.m_ptMin.m_nX;
  if (nLon != coverage.m_ptMax.m_nX) return BoxOf(coverage).IsOverlap(BoxOf(box));
  // Both ranges are closed. A coverage at x 500 with y from 10 to 20 meets a box of x 400 to 500
  // and y 20 to 30, because they share the point (500, 20).
  return box.m_ptMin.m_nX <= nLon && nLon <= box.m_ptMax.m_nX &&
         box.m_ptMin.m_nY <= coverage.m_ptMax.m_nY && coverage.m_ptMin.m_nY <= box.m_ptMax.m_nY;
}

// A corridor whose box reaches the 180th meridian may also reach sets that begin on its other side.
bool CorridorMeets(const BinRectangle& coverage, const QueryParam& query) {
  const BinRectangle& box = query.m_box;
  // A box that only touches the meridian already fails this test and takes the longer way.
  if (box.m_ptMin.m_nX > -BinPoint::kMaxX && box.m_ptMax.m_nX < BinPoint::kMaxX) {
    return Meets(coverage, box);
  }
  const MeridianBoxes vReach = query.m_bandHull.GetReach();
  return std::any_of(vReach.begin(), vReach.end(),
                     [&](const BinRectangle& part) { return Meets(coverage, part); });
}

// A coarse sieve that spares an iterator for sets out of reach. It may let through a set without
// hits, but it must not refuse one that has some, since NextFeatSet does not come back to a set it
// has passed.
bool MayHoldHits(const FeatSetItem& item, const QueryParam& query) {
  if (item.m_type != query.m_type || !IsInRegions(item, query.m_vTags)) return false;
  if (query.m_bScanAll) return true;
  const BinRectangle& coverage = item.m_pSet->GetCoverage();
  switch (query.m_eKind) {
    case QueryKind::kRectangle:
      return Meets(coverage, query.m_box);
    case QueryKind::kBandHull:
      return CorridorMeets(coverage, query);
    case QueryKind::kContainsPoint:
      // The point serves as a box whose two corners are the same. As edges count as inside, a
      // point on the border of a coverage still reaches that set.
      return Meets(coverage, {query.m_containedPoint, query.m_containedPoint});
    default:
      // For the other kinds the coverage rules nothing out, so every set of the right type and
      // region is tried.
      return true;
  }
}

}  // namespace

template <class Iterator>
Iterator* ResultSet::IteratorAs() const {
  // The static_cast checks nothing itself, so the kind is compared first. A set of another kind
  // thus gives null, and the geometry calls turn that into false or 0.
  const bool bFits = m_pIterator && m_pIterator->GetGeometryType() == Iterator::kGeometryType;
  return bFits ? static_cast<Iterator*>(m_pIterator.get()) : nullptr;
}

void ResultSet::Bind(VeskReaderImpl* pReader, QueryParam query) {
  m_pReader = pReader;
  m_query = std::move(query);
  // Reset comes last because it borrows its iterator from the reader that was just set.
  Reset();
}

void ResultSet::Reset() {
  m_nNextFeatSet = 0;
  BorrowIterator(IteratorNullQuery::kGeometryType);
}

void ResultSet::BorrowIterator(unsigned nGeometryType) {
  m_currentId = FeatureId();
  // Giving back first lets a run of sets of one kind make do with one iterator.
  m_pIterator.reset();
  if (m_pReader) m_pIterator = m_pReader->GetIteratorManager().GetIterator(nGeometryType);
}

bool ResultSet::NextFeatSet() {
  if (!m_pReader) return false;
  const VeskFileManager& files = m_pReader->GetFileManager();
  const uint32_t nSetCount = files.GetFeatSetNumber();
  while (m_nNextFeatSet < nSetCount) {
    // The counter moves on before the set is tried, so a set that is refused or does not bind is
    // not met again.
    const FeatSetItem* pItem = files.GetFeatSetItem(static_cast<uint16_t>(m_nNextFeatSet++));
    if (!pItem || !MayHoldHits(*pItem, m_query)) continue;
    BorrowIterator(pItem->m_nGeometryType);
    if (m_pIterator->Bind(m_pReader->GetOwner(), pItem->m_pSet.get(), m_query)) return true;
  }
  // No set count exceeds this value, so files that are opened later cannot revive a cursor that
  // has ended. Only Reset or Bind starts it again.
  m_nNextFeatSet = UINT32_MAX;
  BorrowIterator(IteratorNullQuery::kGeometryType);
  return false;
}

bool ResultSet::Next(bool bExact) {
  if (!m_pIterator) return false;
  // A set may turn out to have no hits at all, so this goes on until an iterator finds one or the
  // sets run out.
  while (!m_pIterator->Next(m_currentId, bExact)) {
    if (!NextFeatSet()) return false;
  }
  return true;
}

bool ResultSet::NextContain() {
  if (!m_pIterator) return false;
  do {
    // Before the first set, and in sets that hold no areas, this is null and the loop just moves
    // on.
    auto* pAreas = IteratorAs<IteratorPolygon>();
    if (pAreas && pAreas->NextContain(m_query.m_containedPoint, m_currentId)) return true;
  } while (NextFeatSet());
  return false;
}

bool ResultSet::Next(BinGeometry* pGeometry, bool bProject) {
  while (Next(true)) {
    // A hit whose shape lies wholly outside the query box has no parts left and is passed over.
    if (!pGeometry || FillGeometry(*pGeometry, bProject)) return true;
  }
  return false;
}

bool ResultSet::FillGeometry(BinGeometry& geometry, bool bProject) {
  geometry = BinGeometry();
  geometry.m_eType = m_pReader->GetOwner()->GetGeometryType(m_currentId);
  switch (geometry.m_eType) {
    case kGeometryPoint:
      geometry.m_nCount = GetGeometry(geometry.m_point) ? 1 : 0;
      break;
    case kGeometryPolyline:
      geometry.m_nCount = GetGeometry(geometry.m_pPolylines, true, bProject);
      break;
    case kGeometryPolygon:
      geometry.m_nCount = GetGeometry(geometry.m_pRings, true, bProject);
      break;
    default:
      // Other kinds still count as hits. Their type is filled in, but they carry no geometry.
      return true;
  }
  return geometry.m_nCount > 0;
}

const SpatialSearcher* ResultSet::CurrentSearcher() const {
  return m_pIterator ? m_pIterator->GetSearcher() : nullptr;
}

int ResultSet::CurrentAttrKey(int& nKey) const {
  const SpatialSearcher* pSearcher = CurrentSearcher();
  return pSearcher ? pSearcher->GetCurrentAttrKey(nKey) : -1;
}

const SearchResult* ResultSet::GetSearchResult() const {
  const SpatialSearcher* pSearcher = CurrentSearcher();
  return pSearcher ? pSearcher->GetSearchResult() : nullptr;
}

bool ResultSet::GetGeometry(BinPoint& point) {
  const auto* pPoints = IteratorAs<IteratorPoint>();
  return pPoints && pPoints->GetShapePoint(m_currentId, point);
}

int ResultSet::GetGeometry(const BinPolyline*& pParts, bool bClip, bool bProject) {
  pParts = nullptr;
  auto* pLines = IteratorAs<IteratorPolyline>();
  if (!pLines || !pLines->GetPolyline(m_wholeLine)) return 0;
  if (!bClip || !pLines->HasQueryBox() || pLines->IsInsideQueryBox()) {
    pParts = &m_wholeLine;
    return 1;
  }
  // A line that leaves the box and comes back yields several parts, and one that the box cuts away
  // entirely yields none, with pParts left null.
  ClipCurrentLine(pLines->GetQueryBox(), bProject);
  if (!m_vParts.empty()) pParts = m_vParts.data();
  return static_cast<int>(m_vParts.size());
}

void ResultSet::ClipCurrentLine(const BinRectangle& box, bool bProject) {
  m_vParts.clear();
  if (!bProject) return TrimPolyline(box, m_wholeLine, m_vPoints, m_vParts);
  // The projection works on a copy, since the points of m_wholeLine are not owned by the result
  // set.
  std::vector<BinPoint> vProjected(m_wholeLine.begin(), m_wholeLine.end());
  ProjectAll(vProjected);
  TrimPolyline(Projected(box), {m_wholeLine.m_nCount, vProjected.data()}, m_vPoints, m_vParts);
  // The parts are runs of m_vPoints, so converting these points in place converts the parts too.
  UnprojectAll(m_vPoints);
}

int ResultSet::GetGeometry(const BinRing*& pRings, bool bClip, bool bProject) {
  pRings = nullptr;
  auto* pAreas = IteratorAs<IteratorPolygon>();
  return pAreas ? pAreas->GetFeaturePoints(pRings, bClip, bProject) : 0;
}

bool ResultSet::GetGeometryList(const BinGeometryList*& pList, bool bTrim) {
  auto* pTiles = IteratorAs<IteratorTile>();
  return pTiles && pTiles->GetGeometryList(pList, bTrim);
}
