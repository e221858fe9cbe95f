#include "common/geometry/ground_plane.h"

#include <gtest/gtest.h>

namespace {

TEST(GroundPlane, ShortensADegreeEastAsAtItsLatitude) {
  // A degree east is half one north at 60 degrees, north or south.
  for (const double dLat : {60.0, -60.0}) {
    const GroundPlane plane(dLat);
    const VK_DOUBLE_POINT place = plane.Place(0.25, 2);
    EXPECT_NEAR(place.m_dX, 1, 1e-12) << dLat;
    EXPECT_EQ(place.m_dY, 0.25) << dLat;
    EXPECT_NEAR(plane.East(place), 2, 1e-12) << dLat;
  }
  EXPECT_EQ(GroundPlane(0).Place(1, 3).m_dX, 3);
}

}  // namespace
