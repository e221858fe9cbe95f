// Cuts polygons to a box: hands their rings to the clipper, and works out which of the results are
// holes and when the box itself is the answer.
#include <algorithm>
#include <iterator>
#include <utility>

#include "common/geometry/bin_rectangle.h"
#include "common/geometry/clip/polygon_clipper.h"

namespace {

bool IsWellFormed(const BinPolygonComplete& polygon) {
  return polygon.m_pPoints && polygon.m_pRingEnds && polygon.m_nRingCount > 0 &&
         std::is_sorted(polygon.m_pRingEnds, polygon.m_pRingEnds + polygon.m_nRingCount);
}

bool AreaContains(const BinPolygonComplete& polygon, const BinPoint& point) {
  for (uint32_t i = 0; i < polygon.m_nRingCount; ++i) {
    const BinRing ring = polygon.Ring(i);
    if (ring.Contains(point) != ring.m_bOuter) return false;
  }
  return true;
}

// A cut ring that runs the wrong way would yield just what is outside it, so it is turned round.
bool AddClosedRing(const BinRectangle& window, const BinRing& ring, PolygonClipper& clipper) {
  const BinPolyline line{ring.m_nCount, ring.m_pPoints};
  const int nWrongWay = ring.m_bOuter ? BinRing::kCounterClockwise : BinRing::kClockwise;
  const auto IsClearOfBorder = [&](BinPoint point) {
    return window.Contains(point) && window.OnBoxEdge2(point) == 0;
  };
  if (std::all_of(ring.begin(), ring.end(), IsClearOfBorder) || ring.IsClockwise() != nWrongWay) {
    return clipper.AddRing(line, /*bClosed=*/true);
  }
  const std::vector<BinPoint> vTurned(std::make_reverse_iterator(ring.end()),
                                      std::make_reverse_iterator(ring.begin()));
  return clipper.AddRing({ring.m_nCount, vTurned.data()}, /*bClosed=*/true);
}

// Marks the rings from `nFirstHole` on as holes, none for -1, and returns the number of rings.
int MarkHoles(int nFirstHole, ClipPolygonResults& results) {
  const auto nRings = static_cast<int>(results.m_vRings.size());
  results.m_vOuter.assign(nFirstHole < 0 ? nRings : nFirstHole, true);
  results.m_vOuter.resize(nRings, false);
  return nRings;
}

}  // namespace

int BinRectangle::Clip(const std::vector<const BinPoint*>& vRings,
                       const std::vector<uint32_t>& vCounts, const std::vector<bool>& vClosed,
                       std::vector<std::vector<BinPoint>>& vOut, int& nFirstWhole) const {
  nFirstWhole = -1;
  if (vRings.empty() || vCounts.size() < vRings.size() || vClosed.size() < vRings.size()) {
    return kClipFailed;
  }
  PolygonClipper clipper(*this);
  for (size_t i = 0; i < vRings.size(); ++i) clipper.AddRing({vCounts[i], vRings[i]}, vClosed[i]);
  return clipper.Finish(vOut, nFirstWhole);
}

int BinRectangle::Clip(const BinPolygonComplete& polygon, ClipPolygonResults& results) const {
  results.Clear();
  if (!IsWellFormed(polygon)) return kClipFailed;
  PolygonClipper clipper(*this);
  const bool bOuterRingKept = AddClosedRing(*this, polygon.Ring(0), clipper);
  for (uint32_t i = 1; i < polygon.m_nRingCount; ++i) {
    AddClosedRing(*this, polygon.Ring(i), clipper);
  }

  int nFirstWhole = -1;
  switch (clipper.Finish(results.m_vRings, nFirstWhole)) {
    case kClipCut:
      return MarkHoles(nFirstWhole, results);
    case kClipNoneCut:
      if (!bOuterRingKept) results.m_vRings.insert(results.m_vRings.begin(), Outline());
      return MarkHoles(1, results);
    case kClipNothingInside:
      // A box whose corners are swapped contains nothing, not even its centre.
      if (!Contains(Center()) || !AreaContains(polygon, Center())) return 0;
      results.m_vRings.push_back(Outline());
      return MarkHoles(1, results);
    default:
      results.Clear();
      return kClipFailed;
  }
}

int BinRectangle::Clip(const BinPolygonPartial& polygon, ClipPolygonResults& results) const {
  results.Clear();
  PolygonClipper clipper(*this);
  const size_t nPieces = std::min(polygon.m_vPieces.size(), polygon.m_vClosed.size());
  for (size_t i = 0; i < nPieces; ++i) clipper.AddRing(polygon.m_vPieces[i], polygon.m_vClosed[i]);

  int nFirstWhole = -1;
  switch (const int nResult = clipper.Finish(results.m_vRings, nFirstWhole)) {
    case kClipCut:
      return MarkHoles(nFirstWhole, results);
    case kClipNoneCut:
      results.m_vRings.push_back(Outline());
      std::swap(results.m_vRings.front(), results.m_vRings.back());
      return MarkHoles(1, results);
    default:
      results.Clear();
      return nResult;
  }
}
