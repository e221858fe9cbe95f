/*
 * Sizes the square key space and supplies the coverage of North America.
 */
#include "keylib/geo_conversion.h"

#include <algorithm>
#include <cmath>

namespace KeyLib {

void AdjustBoundingBox(KeyBox& box, const GeoConversionParameters& params) {
  // Moving west back by a full turn keeps the width positive across the date line.
  const double dWest =
      static_cast<double>(params.m_nWest) - (params.CrossesDateLine() ? BinPoint::kFullCircle : 0);
  const double dScaledWidth = std::floor((params.m_nEast - dWest) * params.m_dCosine + 0.5);
  const double dHeight = static_cast<double>(params.m_nNorth) - params.m_nSouth;
  // For North America the scaled width 98,994,949 exceeds the height 98,757,789; divided by the
  // cosine again it gives x up to 140,000,000, and y ends at 90,237,160.
  const double dSide = std::max(dScaledWidth, dHeight);

  box.min = {0, ClampCoordinate(params.m_nSouth)};
  box.max = {TruncateCoordinate(std::floor(dSide / params.m_dCosine + 0.5)),
             TruncateCoordinate(params.m_nSouth + dSide)};
}

void setNAconversionParams(GeoConversionParameters& params) {
  params.m_dCosine = 0.70710678;
  params.m_nSouth = -8'757'789;
  params.m_nWest = 168'000'000;
  params.m_nNorth = 90'000'000;
  params.m_nEast = -52'000'000;
}

}  // namespace KeyLib
