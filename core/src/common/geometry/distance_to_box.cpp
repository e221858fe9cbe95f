#include "common/geometry/distance_to_box.h"

#include <algorithm>
#include <cmath>

#include "common/geometry/bin_point.h"
#include "common/geometry/coordinate_math.h"

namespace {

constexpr int32_t kPole = 90'000'000;
constexpr double kRadiansPerUnit = kRadiansPerDegree / 1'000'000;

double LatitudeInRadians(int32_t nLat) { return std::clamp(nLat, -kPole, kPole) * kRadiansPerUnit; }

}  // namespace

DistanceToBox::DistanceToBox(int32_t nLat, int64_t nLon)
    : m_nLon(nLon),
      m_dLat(LatitudeInRadians(nLat)),
      m_dSinLat(std::sin(m_dLat)),
      m_dCosLat(std::cos(m_dLat)) {}

int64_t DistanceToBox::LongitudeGap(int64_t nWest, int64_t nWidth) const {
  if (nWidth >= BinPoint::kFullCircle) return 0;
  const int64_t nEastOfWest = EastwardLongitude(nWest, m_nLon);
  const int64_t nEastEdge = std::max<int64_t>(nWidth, 0);
  if (nEastOfWest <= nEastEdge) return 0;
  return std::min(nEastOfWest - nEastEdge, BinPoint::kFullCircle - nEastOfWest);
}

// The distance is exact, not merely a bound. Between the box's meridians the nearest point lies due
// north or south. Elsewhere every point of the box lies at least the gap G in longitude away, and
// at any latitude the distance grows with the difference in longitude up to half a circle, so the
// nearest point lies on the edge meridian G away. From latitude p to latitude t on that meridian
// the cosine of the distance is sin p sin t + cos p cos G cos t, a sinusoid in t whose crest lies
// on the pole's side of p, where the great circle bends. Over the box's latitudes it is therefore
// largest at the crest when the crest lies between them, and at one of their ends when it does not.
double DistanceToBox::To(int32_t nSouth, int32_t nNorth, int64_t nWest, int64_t nWidth) const {
  const double dSouth = LatitudeInRadians(std::min(nSouth, nNorth));
  const double dNorth = LatitudeInRadians(std::max(nSouth, nNorth));
  const int64_t nGap = LongitudeGap(nWest, nWidth);
  if (nGap == 0) return std::max({dSouth - m_dLat, m_dLat - dNorth, 0.0}) * kEarthRadiusMeters;

  // The cosine along the edge meridian is a sin t + b cos t, whose slope is a cos t - b sin t.
  const double dA = m_dSinLat;
  const double dB = m_dCosLat * std::cos(static_cast<double>(nGap) * kRadiansPerUnit);
  const double dSinSouth = std::sin(dSouth), dCosSouth = std::cos(dSouth);
  const double dSinNorth = std::sin(dNorth), dCosNorth = std::cos(dNorth);
  const bool bCrestWithin =
      dA * dCosSouth - dB * dSinSouth > 0 && dA * dCosNorth - dB * dSinNorth < 0;
  const double dCosine =
      bCrestWithin ? std::sqrt(dA * dA + dB * dB)
                   : std::max(dA * dSinSouth + dB * dCosSouth, dA * dSinNorth + dB * dCosNorth);
  return std::acos(std::clamp(dCosine, -1.0, 1.0)) * kEarthRadiusMeters;
}
