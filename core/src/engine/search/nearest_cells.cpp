#include "engine/search/nearest_cells.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/geometry/bin_segment.h"
#include "common/geometry/distance_to_box.h"
#include "engine/key/map_coordinates.h"
#include "engine/search/search_result.h"

namespace {

// Distances are whole metres, computed with an error of a fraction of one.
constexpr double kRoundingAllowance = 1;

// Well beyond what stored positions and distances are rounded by, in metres.
constexpr double kReachMargin = 10;

// Into the part of the coverage that the key space holds. Its east edge may fall a little short of
// the coverage's, and a tiled one stops short of the poles.
BinPoint MoveInto(const KeyLib::BoxA& box, const KeyLib::KeyBox& keyBox, const BinPoint& point) {
  const int32_t nWest = box.Sw().Lon();
  const int64_t nUsable = std::min(WidthOf(box), keyBox.Width());
  int64_t nOffset = EastwardLongitude(nWest, point.m_nX);
  if (nOffset > nUsable) {
    nOffset = nOffset - nUsable < BinPoint::kFullCircle - nOffset ? nUsable : 0;
  }
  int64_t nLon = nWest + nOffset;
  if (box.Ne().Lon() < nWest && nLon > BinPoint::kMaxX) nLon -= BinPoint::kFullCircle;
  const int32_t nLat = std::max(point.m_nY, std::max(box.Sw().Lat(), keyBox.min.y));
  return {SaturateToInt32(nLon), std::min(nLat, std::min(box.Ne().Lat(), keyBox.max.y))};
}

// The least distance from the point to the parts of the coverage that lie beyond the key box, whose
// features are keyed on its edge; infinite when there are none.
double DistanceToWhatIsMoved(const DistanceToBox& from, const KeyLib::BoxA& coverage,
                             const KeyLib::KeyBox& keyBox) {
  const int32_t nSouth = coverage.Sw().Lat();
  const int32_t nNorth = coverage.Ne().Lat();
  const int32_t nWest = coverage.Sw().Lon();
  const int64_t nWidth = WidthOf(coverage);
  double dLeast = std::numeric_limits<double>::infinity();
  const auto consider = [&](int32_t nFrom, int32_t nTo, int64_t nFromLon, int64_t nLonWidth) {
    dLeast = std::min(dLeast, from.To(nFrom, nTo, nFromLon, nLonWidth));
  };
  if (nSouth < keyBox.min.y) consider(nSouth, keyBox.min.y, nWest, nWidth);
  if (nNorth > keyBox.max.y) consider(keyBox.max.y, nNorth, nWest, nWidth);
  const int64_t nEastward = nWidth - keyBox.Width();
  if (nEastward > 0) consider(nSouth, nNorth, nWest + keyBox.Width(), nEastward);
  return dLeast;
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
  const KeyLib::BoxA& coverage = generator.GetCoverageBox();
  const DistanceToBox fromCenter(center.m_nY, center.m_nX);
  m_dToMoved = DistanceToWhatIsMoved(fromCenter, coverage, generator.GetKeyBox());
  if (m_start == center) return;
  m_dDetour = BinSegment(center, m_start).EarthDist();
  m_dToCoverage = fromCenter.To(coverage.Sw().Lat(), coverage.Ne().Lat(), coverage.Sw().Lon(),
                                WidthOf(coverage));
}

// Why the bound holds for every feature not found yet. Such a feature is keyed by a cell whose key
// is not searched. The generator measures each box from the start to its nearest point, the shorter
// way round the earth, and hands out the nearest of those cells. A feature that lies in its cell's
// margin box lies at least that far from the start, and so at least that less the detour from the
// centre. Any other lies beyond the key box, where the generator moves it no farther than its
// shift onto the edge: it lies at least the shift less than that, and no nearer than the parts of
// the coverage beyond the key box. Every feature lies in the coverage, no nearer to the centre than
// the coverage. Far from those parts, the shift lowers no bound.
SpatialKey NearestCells::Next(const KeyRanges& vSearched, uint64_t& nBound) const {
  uint64_t nDistance = 0;
  const SpatialKey nKey = m_generator.NextNearestKey(m_start, vSearched, nDistance);
  if (nKey == kNoSpatialKey) {
    nBound = kUnknownDistance;
    return nKey;
  }
  const double dKept = static_cast<double>(nDistance) - m_dDetour;
  const double dMoved = std::max(dKept - m_dShift, m_dToMoved);
  const double dBound = std::max(std::min(dKept, dMoved), m_dToCoverage);
  nBound = static_cast<uint64_t>(std::max(dBound - kRoundingAllowance, 0.0));
  return nKey;
}
