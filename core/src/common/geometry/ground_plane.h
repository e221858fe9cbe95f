// A plane about a point of the earth on which short ways measure as on the ground: the point is the
// origin, a degree north is one of latitude, and a degree east is shortened as it is at the point's
// latitude. Coordinates on it are degrees of latitude. The point of a segment or a road nearest to
// the point is the foot of the point on it (CGeoPoint). A small value, for any thread.
#pragma once

#include "common/geometry/geo_point.h"

class GroundPlane {
 public:
  // About a point at this latitude, in degrees.
  explicit GroundPlane(double dLat);

  // Where a way of so many degrees north and east of the point ends on the plane.
  VK_DOUBLE_POINT Place(double dNorth, double dEast) const {
    return {dEast * m_dEastScale, dNorth};
  }
  // How many degrees east of the point a place on the plane lies. Not defined at the poles.
  double East(const VK_DOUBLE_POINT& place) const { return place.m_dX / m_dEastScale; }

 private:
  double m_dEastScale;  // what a degree east counts for, from 0 at the poles to 1 at the equator
};
