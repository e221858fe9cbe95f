#include "keylib/midline_crossing.h"

#include <algorithm>

namespace KeyLib {
namespace {

void AppendCrossings(const CellVertex& from, KeyPoint to, KeyPoint midpoint,
                     std::vector<CellVertex>& vEntries) {
  const auto append = [&](const std::optional<KeyPoint>& crossing) {
    if (crossing) vEntries.push_back({*crossing, from.m_nIndex});
  };
  const auto vertical = xIntersection(midpoint.x, from.m_point, to);
  if (!vertical) {
    append(yIntersection(midpoint.y, from.m_point, to));
    return;
  }
  // At most one of the two halves crosses the horizontal line.
  append(yIntersection(midpoint.y, from.m_point, *vertical));
  append(vertical);
  append(yIntersection(midpoint.y, *vertical, to));
}

}  // namespace

std::optional<KeyPoint> xIntersection(int32_t nX, KeyPoint from, KeyPoint to) {
  if (nX <= std::min(from.x, to.x) || nX >= std::max(from.x, to.x)) return std::nullopt;
  const double dShare = static_cast<double>(nX - from.x) / (to.x - from.x);
  return KeyPoint{nX, static_cast<int32_t>(from.y + dShare * (to.y - from.y))};
}

std::optional<KeyPoint> yIntersection(int32_t nY, KeyPoint from, KeyPoint to) {
  const auto crossing = xIntersection(nY, Transposed(from), Transposed(to));
  if (!crossing) return std::nullopt;
  return Transposed(*crossing);
}

std::vector<CellVertex> withMidlineCrossings(const std::vector<CellVertex>& vEntries,
                                             KeyPoint midpoint) {
  std::vector<CellVertex> vCut;
  vCut.reserve(vEntries.size());
  for (size_t i = 0; i < vEntries.size(); ++i) {
    if (i > 0 && !vEntries[i - 1].IsEnd() && !vEntries[i].IsEnd()) {
      AppendCrossings(vEntries[i - 1], vEntries[i].m_point, midpoint, vCut);
    }
    vCut.push_back(vEntries[i]);
  }
  return vCut;
}

}  // namespace KeyLib
