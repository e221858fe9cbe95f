/*
 * Turns a band into query boxes: both methods take the same widened span of the centre line, then
 * either clamp it to the earth or let it continue across the 180th meridian.
 */
#include "common/geometry/bin_band_hull.h"

#include <algorithm>
#include <cmath>

#include "common/geometry/bin_rectangle.h"
#include "common/geometry/meridian_boxes.h"

namespace {

constexpr double kMetersPerUnit = 0.1111111111111111;

struct Span {
  int64_t nWest, nSouth, nEast, nNorth;
};

// The bounding box of the centre line, widened by the half width, with longitudes that may run past
// the 180th meridian. The band has points.
Span SpanOf(const BinBandHull& hull) {
  BinRectangle box;
  box.Union(hull.m_vPoints.data(), hull.GetNumPoints());
  const auto [ptMin, ptMax] = box;

  const double dFarthestY =
      std::min<double>(std::max(std::fabs(ptMin.m_nY), std::fabs(ptMax.m_nY)), BinPoint::kMaxY);
  // Meridians draw closer toward the poles, so the latitude farthest from the equator needs the
  // widest margin: at 60 degrees the cosine is 0.5, and a half width of 100 metres becomes 1800
  // units of longitude against 900 of latitude.
  const double dShrinkage = std::cos(dFarthestY * kPi / BinPoint::kMaxX);
  const int64_t nMarginX = RoundToInt32(hull.m_dHalfWidth / (dShrinkage * kMetersPerUnit));
  const int64_t nMarginY = RoundToInt32(hull.m_dHalfWidth / kMetersPerUnit);
  return {ptMin.m_nX - nMarginX, ptMin.m_nY - nMarginY, ptMax.m_nX + nMarginX,
          ptMax.m_nY + nMarginY};
}

}  // namespace

void BinBandHull::GetBoundingBox(BinRectangle& box) const {
  box = BinRectangle();
  if (m_vPoints.empty()) return;
  const Span span = SpanOf(*this);
  box.m_ptMin.FromLatLon(SaturateToInt32(span.nSouth), SaturateToInt32(span.nWest));
  box.m_ptMax.FromLatLon(SaturateToInt32(span.nNorth), SaturateToInt32(span.nEast));
}

MeridianBoxes BinBandHull::GetReach() const {
  if (m_vPoints.empty()) return {};
  const Span span = SpanOf(*this);
  // The longitudes go in unclamped, since the part beyond 180 degrees makes the second box.
  return BoxesOfSpan(SaturateToInt32(span.nSouth), SaturateToInt32(span.nNorth), span.nWest,
                     span.nEast);
}
