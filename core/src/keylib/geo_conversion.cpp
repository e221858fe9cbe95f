#include "keylib/geo_conversion.h"

#include <algorithm>
#include <cmath>

namespace KeyLib {

void AdjustBoundingBox(KeyBox& box, const GeoConversionParameters& params) {
  const double dWest =
      static_cast<double>(params.nWest) - (params.CrossesDateLine() ? kFullCircle : 0);
  const double dScaledWidth = std::floor((params.nEast - dWest) * params.dCosine + 0.5);
  const double dHeight = static_cast<double>(params.nNorth) - params.nSouth;
  const double dSide = std::max(dScaledWidth, dHeight);

  box.min = {0, ClampCoordinate(params.nSouth)};
  box.max = {TruncateCoordinate(std::floor(dSide / params.dCosine + 0.5)),
             TruncateCoordinate(params.nSouth + dSide)};
}

void setNAconversionParams(GeoConversionParameters& params) {
  params.dCosine = 0.70710678;
  params.nSouth = -8'757'789;
  params.nWest = 168'000'000;
  params.nNorth = 90'000'000;
  params.nEast = -52'000'000;
}

}  // namespace KeyLib
