/*
 * Cuts a span of longitudes at the 180th meridian into at most two boxes, after ordering its ends
 * and clamping its latitudes, and moves single longitudes to the near side.
 */
#include "common/geometry/meridian_boxes.h"

#include <algorithm>
#include <utility>

#include "common/geometry/coordinate_math.h"

namespace {

constexpr int64_t kEast = BinPoint::kMaxX;
constexpr int64_t kWest = -kEast;
constexpr double kFullCircleDegrees = 360;

BinRectangle Box(int64_t nWest, int32_t nSouth, int64_t nEast, int32_t nNorth) {
  // The clamp also makes the narrowing to 32 bits lossless.
  return {static_cast<int32_t>(std::clamp(nWest, kWest, kEast)), nSouth,
          static_cast<int32_t>(std::clamp(nEast, kWest, kEast)), nNorth};
}

}  // namespace

MeridianBoxes BoxesOfSpan(int32_t nSouth, int32_t nNorth, int64_t nWest, int64_t nEast) {
  nSouth = std::clamp(nSouth, -BinPoint::kMaxY, BinPoint::kMaxY);
  nNorth = std::clamp(nNorth, -BinPoint::kMaxY, BinPoint::kMaxY);
  if (nEast < nWest) std::swap(nWest, nEast);
  // Tested before the cuts, since a wider span would make the two boxes overlap.
  if (nEast - nWest >= BinPoint::kFullCircle) return {Box(kWest, nSouth, kEast, nNorth)};
  if (nWest < kWest && nEast >= kWest) {
    // From -190 to -170 degrees gives -180 to -170 and 170 to 180.
    return {Box(kWest, nSouth, nEast, nNorth),
            Box(nWest + BinPoint::kFullCircle, nSouth, kEast, nNorth)};
  }
  if (nEast > kEast && nWest <= kEast) {
    return {Box(nWest, nSouth, kEast, nNorth),
            Box(kWest, nSouth, nEast - BinPoint::kFullCircle, nNorth)};
  }
  return {Box(nWest, nSouth, nEast, nNorth)};
}

double NearSideLongitude(double dLon, double dFrom) {
  return NearSide(dLon, dFrom, kFullCircleDegrees);
}
