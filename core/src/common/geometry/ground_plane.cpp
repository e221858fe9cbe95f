/*
 * Works out how much a degree east shortens at a latitude.
 */
#include "common/geometry/ground_plane.h"

#include <cmath>

#include "common/geometry/coordinate_math.h"

GroundPlane::GroundPlane(double dLat)
    : m_dEastScale(std::fabs(std::cos(dLat * kRadiansPerDegree))) {}
