#include "engine/search/nearest_cells.h"

#include <algorithm>
#include <cmath>

#include "common/geometry/bin_segment.h"
#include "engine/search/search_result.h"

namespace {

constexpr int64_t kFullCircle = int64_t{2} * BinPoint::kMaxX;

// Squaring the key space rounds, and can leave out the last units along its east edge.
constexpr int64_t kEastEdgeInset = 32;

// Distances are whole metres, computed with an error of a fraction of one.
constexpr double kRoundingAllowance = 1;

// Well beyond what stored positions and distances are rounded by, in metres.
constexpr double kReachMargin = 10;

int64_t Eastward(int64_t nFromLon, int64_t nToLon) {
  return ((nToLon - nFromLon) % kFullCircle + kFullCircle) % kFullCircle;
}

BinPoint MoveInto(const KeyLib::BoxA& box, const BinPoint& point) {
  const int32_t nWest = box.Sw().Lon();
  const int32_t nEast = box.Ne().Lon();
  const int64_t nWidth = nWest < nEast ? int64_t{nEast} - nWest : Eastward(nWest, nEast);
  const int64_t nUsable = std::max<int64_t>(nWidth - kEastEdgeInset, 0);
  int64_t nOffset = Eastward(nWest, point.m_nX);
  if (nOffset > nUsable) nOffset = nOffset - nUsable < kFullCircle - nOffset ? nUsable : 0;
  int64_t nLon = nWest + nOffset;
  if (nEast < nWest && nLon > BinPoint::kMaxX) nLon -= kFullCircle;
  return {SaturateToInt32(nLon), std::min(std::max(point.m_nY, box.Sw().Lat()), box.Ne().Lat())};
}

// The distance to a box is taken by clamping the coordinates, that is along the parallel. The
// shortest way to a meridian bends towards the pole, so a point of the box can be this near.
double ShortestWay(const BinPoint& from, double dClampedDistance) {
  const double dLat = std::fabs(from.GetLatitude()) * kRadiansPerDegree;
  const double dToPole = std::max(kPi / 2 - dLat, 0.0);
  const double dSinHalfLon = std::sin(dClampedDistance / kEarthRadiusMeters / 2) / std::cos(dLat);
  const double dLon = 2 * std::asin(std::clamp(dSinHalfLon, 0.0, 1.0));
  const double dAngle = dLon < kPi / 2 ? std::asin(std::cos(dLat) * std::sin(dLon)) : dToPole;
  return std::max(dAngle, 0.0) * kEarthRadiusMeters;
}

}  // namespace

std::optional<BinRectangle> BoxOfReach(const BinPoint& center, uint64_t nMeters) {
  const double dLat = center.GetLatitude();
  const double dLon = center.GetLongitude();
  const double dAngle = (static_cast<double>(nMeters) + kReachMargin) / kEarthRadiusMeters;
  const double dHalfHeight = dAngle * kDegreesPerRadian;
  if (std::fabs(dLat) + dHalfHeight >= 90) return std::nullopt;
  const double dHalfWidth =
      std::asin(std::sin(dAngle) / std::cos(dLat * kRadiansPerDegree)) * kDegreesPerRadian;
  if (!(std::fabs(dLon) + dHalfWidth < 180)) return std::nullopt;

  BinRectangle box;
  box.m_ptMin.FromLatLon(dLat - dHalfHeight, dLon - dHalfWidth);
  box.m_ptMax.FromLatLon(dLat + dHalfHeight, dLon + dHalfWidth);
  return box;
}

NearestCells::NearestCells(const SpatialKeyGenerator& generator, const BinPoint& center)
    : m_generator(generator), m_start(MoveInto(generator.GetCoverageBox(), center)) {
  if (m_start == center) return;
  m_dDetour = BinSegment(center, m_start).EarthDist();
  const double dInset = kEastEdgeInset / BinPoint::kUnitsPerDegree * kRadiansPerDegree;
  m_dToKeySpace = ShortestWay(center, m_dDetour) - dInset * kEarthRadiusMeters;
}

SpatialKey NearestCells::Next(const KeyRanges& vSearched, uint64_t& nBound) const {
  uint64_t nDistance = 0;
  const SpatialKey nKey = m_generator.NextNearestKey(m_start, vSearched, nDistance);
  if (nKey == kNoSpatialKey) {
    nBound = kUnknownDistance;
    return nKey;
  }
  const double dBound =
      std::max(ShortestWay(m_start, static_cast<double>(nDistance)) - m_dDetour, m_dToKeySpace);
  nBound = static_cast<uint64_t>(std::max(dBound - kRoundingAllowance, 0.0));
  return nKey;
}
