#include "common/geometry/bin_band_hull.h"

#include <algorithm>
#include <cmath>

#include "common/geometry/bin_rectangle.h"

namespace {

constexpr double kMetersPerUnit = 0.1111111111111111;

}  // namespace

void BinBandHull::GetBoundingBox(BinRectangle& box) const {
  box = BinRectangle();
  if (m_vPoints.empty()) return;
  box.Union(m_vPoints.data(), GetNumPoints());
  const auto [ptMin, ptMax] = box;

  const double dFarthestY =
      std::min<double>(std::max(std::fabs(ptMin.m_nY), std::fabs(ptMax.m_nY)), BinPoint::kMaxY);
  const double dShrinkage = std::cos(dFarthestY * kPi / BinPoint::kMaxX);
  const int64_t nMarginX = RoundToInt32(m_dHalfWidth / (dShrinkage * kMetersPerUnit));
  const int64_t nMarginY = RoundToInt32(m_dHalfWidth / kMetersPerUnit);

  box.m_ptMin.FromLatLon(SaturateToInt32(ptMin.m_nY - nMarginY),
                         SaturateToInt32(ptMin.m_nX - nMarginX));
  box.m_ptMax.FromLatLon(SaturateToInt32(ptMax.m_nY + nMarginY),
                         SaturateToInt32(ptMax.m_nX + nMarginX));
}
