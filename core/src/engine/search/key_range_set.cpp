#include "engine/search/key_range_set.h"

#include <algorithm>

#include "common/geometry/bin_band_hull.h"
#include "common/geometry/bin_rectangle.h"
#include "engine/key/map_coordinates.h"

namespace {

using KeyBox = KeyBoxes::value_type;

KeyRanges::const_iterator FirstReaching(const KeyRanges& vRanges, SpatialKey nKey) {
  return std::partition_point(vRanges.begin(), vRanges.end(),
                              [nKey](const SpatialKeyRange& range) { return range.last < nKey; });
}

}  // namespace

KeyBoxes ClipToKeyBox(const SpatialKeyGenerator& generator, const BinRectangle& box) {
  // A feature on the edge of the coverage is inside it, so a part may be a line or a point.
  KeyBoxes vParts;
  generator.GetCoverageBox().Meet(BoxOf(box), vParts);
  return vParts;
}

KeyBoxes ClipToKeyBox(const SpatialKeyGenerator& generator, const BinPoint& point) {
  const KeyBox query({point.m_nY, point.m_nX}, {point.m_nY, point.m_nX});
  if (!generator.GetCoverageBox().IsOverlap(query)) return {};
  return {query};
}

KeyRanges KeysOfCorridor(const SpatialKeyGenerator& generator, const BinBandHull& hull) {
  KeyRanges vRanges;
  generator.QueryKeys(hull, vRanges);
  // Beside the 180th meridian, or beside a key space that wraps round it, the far end of the key
  // space may lie next to the corridor on the ground. So the corridor is also asked a full circle
  // to the west and to the east: of these copies, one lies right about the west edge of the key
  // space and one about its east edge, whichever way its longitudes are counted.
  const KeyBox& coverage = generator.GetCoverageBox();
  BinRectangle reach;
  hull.GetBoundingBox(reach);
  const bool bReachesTheMeridian =
      reach.m_ptMin.m_nX <= -KeyLib::kMaxLon || reach.m_ptMax.m_nX >= KeyLib::kMaxLon;
  if (coverage.Sw().Lon() <= coverage.Ne().Lon() && !bReachesTheMeridian) return vRanges;

  for (const int64_t nTurn : {-BinPoint::kFullCircle, BinPoint::kFullCircle}) {
    BinBandHull turned = hull;
    for (BinPoint& point : turned.m_vPoints) point.m_nX = SaturateToInt32(point.m_nX + nTurn);
    KeyRanges vTurned;
    generator.QueryKeys(turned, vTurned);
    for (const SpatialKeyRange& range : vTurned) AddRange(vRanges, range);
  }
  return vRanges;
}

KeyRanges KeysOfBoxes(const SpatialKeyGenerator& generator, const KeyBoxes& vBoxes,
                      SpatialKeyRange wanted) {
  KeyRanges vRanges;
  for (const KeyBox& box : vBoxes) {
    KeyRanges vOfBox;
    generator.QueryKeys(box, vOfBox, wanted);
    if (vRanges.empty()) {
      vRanges = std::move(vOfBox);
    } else {
      for (const SpatialKeyRange& range : vOfBox) AddRange(vRanges, range);
    }
  }
  return vRanges;
}

void AddRange(KeyRanges& vRanges, SpatialKeyRange range) {
  const auto itFirst = FirstReaching(vRanges, range.first == 0 ? 0 : range.first - 1);
  auto itEnd = itFirst;
  for (; itEnd != vRanges.cend() && (itEnd->first == 0 || itEnd->first - 1 <= range.last);
       ++itEnd) {
    range = {std::min(range.first, itEnd->first), std::max(range.last, itEnd->last)};
  }
  vRanges.insert(vRanges.erase(itFirst, itEnd), range);
}

KeyRanges Difference(const KeyRanges& vRanges, const KeyRanges& vRemoved) {
  KeyRanges vLeft;
  for (SpatialKeyRange rest : vRanges) {
    bool bAnyLeft = true;
    for (auto it = FirstReaching(vRemoved, rest.first);
         bAnyLeft && it != vRemoved.end() && it->first <= rest.last; ++it) {
      if (rest.first < it->first) vLeft.push_back({rest.first, it->first - 1});
      bAnyLeft = it->last < rest.last;
      rest.first = it->last + 1;
    }
    if (bAnyLeft) vLeft.push_back(rest);
  }
  return vLeft;
}

KeyRanges SymmetricDifference(const KeyRanges& vFirst, const KeyRanges& vSecond) {
  KeyRanges vRanges = Difference(vFirst, vSecond);
  for (const SpatialKeyRange& range : Difference(vSecond, vFirst)) AddRange(vRanges, range);
  return vRanges;
}

SpatialKeyRange GapAround(const KeyRanges& vRanges, SpatialKey nKey) {
  const auto itAbove = FirstReaching(vRanges, nKey);
  return {itAbove == vRanges.begin() ? 0 : std::prev(itAbove)->last + 1,
          itAbove == vRanges.end() ? kNoSpatialKey : itAbove->first - 1};
}
