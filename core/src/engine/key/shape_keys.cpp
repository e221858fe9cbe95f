// The forms of SpatialKeyGenerator::IndexKey that cut a shape into pieces.

#include <algorithm>
#include <cstdio>

#include "common/geometry/bin_polygon.h"
#include "common/geometry/bin_polyline.h"
#include "common/geometry/bin_rectangle.h"
#include "engine/key/partial_shapes.h"
#include "engine/key/spatial_key_generator.h"
#include "keylib/polygon_cells.h"
#include "keylib/polyline_cells.h"

namespace {

// What `cut` returns, or false after saying what it raised.
template <class Cut>
bool RunGuarded(Cut&& cut) {
  // Nothing thrown while cutting gets past this point. Records that `cut` had already added to the
  // caller's list stay there.
  try {
    return cut();
  } catch (const KeyLib::KeyFatalError& error) {
    std::puts(error.what());
  } catch (int) {
    std::puts("error exit index");
  } catch (...) {
    std::puts("unhandled keylib error.");
  }
  return false;
}

bool HasPointsInEveryRing(const BinPolygon& polygon) {
  uint32_t nFirst = 0;
  for (const uint32_t nEnd : polygon.m_vRingEnds) {
    // The ends must grow strictly, as ToKeyPolygon reads the first point of each ring. A polygon
    // without rings fails at the return below.
    if (nEnd <= nFirst) return false;
    nFirst = nEnd;
  }
  return nFirst > 0;
}

KeyLib::keyPolygon ToKeyPolygon(const std::vector<KeyLib::KeyPoint>& vPoints,
                                const std::vector<uint32_t>& vRingEnds) {
  KeyLib::keyPolygon polygon;
  auto& vEntries = polygon.m_vEntries;
  uint32_t nFirst = 0;
  for (const uint32_t nEnd : vRingEnds) {
    vEntries.insert(vEntries.end(), vPoints.begin() + nFirst, vPoints.begin() + nEnd);
    // Each ring is followed by its first point and an empty entry, so 4 points become 6 entries.
    // FillPolygonRevertIndex counts on this layout, and the two must change together.
    vEntries.insert(vEntries.end(), {vPoints[nFirst], std::nullopt});
    nFirst = nEnd;
  }
  return polygon;
}

// In a key space that starts at `nWest` and crosses the 180th meridian, what has a smaller
// longitude lies beyond that meridian.
bool LiesEastOfDateLine(const BinRing& ring, int32_t nWest) {
  for (uint32_t i = 0; i < ring.m_nCount; ++i) {
    // A point on the west edge itself decides nothing, so the first one off it does. With the edge
    // at 170 degrees, a point at -175 lies beyond the meridian and one at 175 does not.
    if (ring.m_pPoints[i].m_nX != nWest) return ring.m_pPoints[i].m_nX < nWest;
  }
  return false;
}

// A cell that spans the 180th meridian keeps the half that the polygon is in.
void TrimAtDateLine(PartialPolygon& piece, bool bEastOfDateLine) {
  // An east edge at -180 degrees is the same meridian as 180. Without this the cell would seem to
  // wrap and could lose its real half.
  if (piece.m_ptMax.m_nX == -BinPoint::kMaxX) piece.m_ptMax.m_nX = BinPoint::kMaxX;
  if (piece.m_ptMax.m_nX >= piece.m_ptMin.m_nX) return;
  // A cell from 170 to -170 degrees becomes -180 to -170 for a polygon beyond the meridian, and
  // 170 to 180 otherwise.
  if (bEastOfDateLine) {
    piece.m_ptMin.m_nX = -BinPoint::kMaxX;
  } else {
    piece.m_ptMax.m_nX = BinPoint::kMaxX;
  }
}

}  // namespace

void SpatialKeyGenerator::IndexKey(const BinPolyline& polyline,
                                   std::vector<PartialPolyline>& vPieces,
                                   unsigned nChunkSize) const {
  vPieces.clear();
  // Neighbouring chunks share a point, so a chunk advances by one less than its size. The lower
  // limit of 2 keeps the step from being 0, with which the loop would not end. A size of 4 cuts 8
  // points into 0 to 3, 3 to 6 and 6 to 7.
  const uint32_t nStep = std::max(nChunkSize, 2U) - 1;
  PartialPolyline run;
  // Adding on the left keeps an empty polyline from underflowing the count.
  while (run.m_nEnd + 1 < polyline.m_nCount) {
    const uint32_t nBegin = run.m_nEnd;
    const uint32_t nSegments = std::min(nStep, polyline.m_nCount - 1 - nBegin);
    BinRectangle bounds;
    bounds.Union(polyline.m_pPoints + nBegin, nSegments + 1);
    const SpatialKey key = IndexKey(bounds);
    if (key == kNoSpatialKey) return;
    // Chunks with the same key grow one run. The first chunk differs from the default key and
    // starts a run, and nBegin is then 0, so the empty initial run is not stored.
    if (key != run.m_key) {
      if (nBegin > 0) vPieces.push_back(run);
      run = {key, nBegin, nBegin, 0};
    }
    run.m_nEnd += nSegments;
  }
  if (run.m_nEnd > 0) vPieces.push_back(run);
}

void SpatialKeyGenerator::IndexKey(const BinPolyline& polyline,
                                   std::vector<PartialPolyline>& vPieces) const {
  vPieces.clear();
  if (!IsValid() || polyline.m_nCount < 2) return;
  const KeyLib::keyPolyline keyPolyline{ToKeyPoints(polyline.m_pPoints, polyline.m_nCount)};
  const KeyLib::KeyHandle pHandle = GetKeyHandle();
  RunGuarded([&] {
    // This call starts the cutting on the handle and must come before the first
    // keyNextPolylineCell, which gives null after the last cell.
    vPieces.reserve(KeyLib::keyCellsForPolyline(*pHandle, keyPolyline));
    while (const KeyLib::keyPolylineCell* pCell = KeyLib::keyNextPolylineCell(*pHandle)) {
      FromPolylineCellToPartialline(keyPolyline, *pCell, vPieces);
    }
    return true;
  });
}

bool SpatialKeyGenerator::IndexKey(const BinPolygon& polygon, std::vector<PartialPolygon>& vPieces,
                                   unsigned nVertexLimit) const {
  vPieces.clear();
  if (!IsValid() || !HasPointsInEveryRing(polygon)) return false;
  const KeyLib::keyPolygon keyPolygon =
      ToKeyPolygon(ToKeyPoints(polygon.m_pPoints, polygon.PointCount()), polygon.m_vRingEnds);
  std::vector<uint32_t> vRevertIndex;
  // Built once, as all cells of the polygon share it.
  FillPolygonRevertIndex(polygon, vRevertIndex);

  const KeyLib::KeyHandle pHandle = GetKeyHandle();
  const bool bCut = RunGuarded([&] {
    vPieces.reserve(KeyLib::keyCellsForPolygon(*pHandle, keyPolygon, nVertexLimit));
    while (const KeyLib::keyPolygonCell* pCell = KeyLib::keyNextPolygonCell(*pHandle)) {
      FromPolygonCellToPartialgon(polygon, vRevertIndex, keyPolygon, *pCell, m_conversion,
                                  vPieces.emplace_back());
    }
    // A cut that yields no cell counts as failed.
    return !vPieces.empty();
  });

  const int32_t nWest = m_coverage.Sw().Lon();
  // The west edge has the greater longitude only if the key space crosses the 180th meridian. The
  // side is taken from ring 0, which exists after the check above.
  if (nWest > m_coverage.Ne().Lon()) {
    const bool bEastOfDateLine = LiesEastOfDateLine(polygon.Ring(0), nWest);
    for (PartialPolygon& piece : vPieces) TrimAtDateLine(piece, bEastOfDateLine);
  }
  return bCut;
}
