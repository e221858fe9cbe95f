#include "engine/search/nearest_cells.h"

#include <algorithm>
#include <cmath>

#include "common/geometry/bin_segment.h"
#include "common/geometry/distance_to_box.h"
#include "engine/search/search_result.h"

namespace {

constexpr int64_t kFullCircle = int64_t{2} * BinPoint::kMaxX;

// Distances are whole metres, computed with an error of a fraction of one.
constexpr double kRoundingAllowance = 1;

// Well beyond what stored positions and distances are rounded by, in metres.
constexpr double kReachMargin = 10;

int64_t Eastward(int64_t nFromLon, int64_t nToLon) {
  return ((nToLon - nFromLon) % kFullCircle + kFullCircle) % kFullCircle;
}

// From the west edge eastward to the east edge.
int64_t WidthOf(const KeyLib::BoxA& box) {
  const int32_t nWest = box.Sw().Lon();
  const int32_t nEast = box.Ne().Lon();
  return nWest < nEast ? int64_t{nEast} - nWest : Eastward(nWest, nEast);
}

// Into the part of the coverage that the key space holds. Its east edge may fall a little short of
// the coverage's, and a tiled one stops short of the poles.
BinPoint MoveInto(const KeyLib::BoxA& box, const KeyLib::KeyBox& keyBox, const BinPoint& point) {
  const int32_t nWest = box.Sw().Lon();
  const int64_t nUsable = std::min(WidthOf(box), keyBox.Width());
  int64_t nOffset = Eastward(nWest, point.m_nX);
  if (nOffset > nUsable) nOffset = nOffset - nUsable < kFullCircle - nOffset ? nUsable : 0;
  int64_t nLon = nWest + nOffset;
  if (box.Ne().Lon() < nWest && nLon > BinPoint::kMaxX) nLon -= kFullCircle;
  const int32_t nLat = std::max(point.m_nY, std::max(box.Sw().Lat(), keyBox.min.y));
  return {SaturateToInt32(nLon), std::min(nLat, std::min(box.Ne().Lat(), keyBox.max.y))};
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
    : m_generator(generator),
      m_start(MoveInto(generator.GetCoverageBox(), generator.GetKeyBox(), center)),
      m_dShift(generator.GetKeyingShift()) {
  if (m_start == center) return;
  m_dDetour = BinSegment(center, m_start).EarthDist();
  const KeyLib::BoxA& coverage = generator.GetCoverageBox();
  m_dToCoverage =
      DistanceToBox(center.m_nY, center.m_nX)
          .To(coverage.Sw().Lat(), coverage.Ne().Lat(), coverage.Sw().Lon(), WidthOf(coverage));
}

// Why the bound holds for every feature not found yet. Such a feature is keyed by a cell whose key
// is not searched, and lies in that cell's margin box, or no farther from it than the shift by
// which the generator moves what lies beyond its key space. The generator measures each box from
// the start to its nearest point, the shorter way round the earth, and hands out the nearest of
// those cells: the feature lies at least that far from the start less the shift, and so at least
// that less the detour from the centre. It also lies in the coverage, no nearer to the centre than
// the coverage.
SpatialKey NearestCells::Next(const KeyRanges& vSearched, uint64_t& nBound) const {
  uint64_t nDistance = 0;
  const SpatialKey nKey = m_generator.NextNearestKey(m_start, vSearched, nDistance);
  if (nKey == kNoSpatialKey) {
    nBound = kUnknownDistance;
    return nKey;
  }
  const double dBound =
      std::max(static_cast<double>(nDistance) - m_dDetour - m_dShift, m_dToCoverage);
  nBound = static_cast<uint64_t>(std::max(dBound - kRoundingAllowance, 0.0));
  return nKey;
}
