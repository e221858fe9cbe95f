// Boxes and longitudes on both sides of the 180th meridian. A BinRectangle cannot reach across it,
// so a search box whose longitudes run past ±180 degrees is searched as a box on each side. Plain
// functions, for any thread.
#pragma once

#include <boost/container/static_vector.hpp>
#include <cstdint>

#include "common/geometry/bin_rectangle.h"

using MeridianBoxes = boost::container::static_vector<BinRectangle, 2>;

// The boxes that together cover the latitudes from `nSouth` to `nNorth` and the longitudes between
// `nWest` and `nEast`, all in millionths of a degree. Latitudes are held to the poles. A span that
// runs past one end of the longitudes goes on from the other end, in a second box; one of a full
// circle or more covers every longitude. A span wholly off the earth is held to its edge.
MeridianBoxes BoxesOfSpan(int32_t nSouth, int32_t nNorth, int64_t nWest, int64_t nEast);

// A longitude in degrees, moved by a full circle when that brings it within half a circle of
// `dFrom`. Differences from `dFrom` are then taken the shorter way round the earth.
double NearSideLongitude(double dLon, double dFrom);
