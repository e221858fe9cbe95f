/*
 * Checks how boxes relate to corridors, borders and other boxes, first for plain key coordinates
 * and then for boxes of latitude and longitude. The geographic tests share Longitudes, which
 * builds a box from two meridians, and centre on boxes that cross the 180th meridian. They also
 * tell apart three questions that differ for boxes with only a border in common: IsOverlap and
 * Meet count it, Overlap does not.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "keylib/geo_box.h"
#include "keylib/key_geometry.h"

namespace KeyLib {
namespace {

constexpr int kDegree = 1'000'000;
constexpr KeyBox kBox{{0, 0}, {10, 10}};

// Builds a box one degree high from the equator; points take the latitude first. A west greater
// than the east gives a box across the 180th meridian.
Box<PointLL> Longitudes(int nWest, int nEast) {
  return {{0, nWest * kDegree}, {kDegree, nEast * kDegree}};
}

TEST(KeyGeometry, CorridorMeetsABoxOnlyWithinItsHalfWidths) {
  // The half widths are 2. The line at y = 11 passes the box's top at a distance of 1 and meets
  // it, the one at 13 passes at 3 and does not. The slanting lines pass the corner (0, 10) at
  // about 1.4 and 3.5; the bounding box of the second one still overlaps the box, so comparing
  // bounds would not do.
  const struct {
    std::vector<KeyPoint> m_vLine;
    Relation m_eRelation;
  } cases[] = {
      {{{-50, 11}, {50, 11}}, Relation::kOverlap}, {{{-50, 13}, {50, 13}}, Relation::kDisjoint},
      {{{-10, 2}, {8, 20}}, Relation::kOverlap},   {{{-10, 5}, {5, 20}}, Relation::kDisjoint},
      {{{5, 5}, {5, 5}}, Relation::kOverlap},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(box2dBandHull(kBox, keyBandHull(c.m_vLine, 2, 2)), c.m_eRelation) << c.m_vLine[0].y;
  }
}

TEST(KeyGeometry, TellsTheWayRoundTheBorder) {
  // Clockwise from the south-west corner. The first corner is repeated so that i + 1 also closes
  // the last side.
  const KeyPoint corners[] = {{0, 0}, {0, 10}, {10, 10}, {10, 0}, {0, 0}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(box2dClockwiseBoundary(kBox, corners[i], corners[i + 1]),
              BorderDirection::kClockwise);
    EXPECT_FALSE(box2dSegmentClockwise(kBox, corners[i + 1], corners[i]));
  }
  // Between opposite corners both ways are 20 long, and the tie counts as clockwise.
  EXPECT_TRUE(box2dSegmentClockwise(kBox, corners[0], corners[2]));
  EXPECT_EQ(box2dPointOpen(kBox, corners[1]), Relation::kDisjoint);
}

TEST(GeoBox, WrapsAroundThe180thMeridian) {
  const Box<PointLL> pacific = Longitudes(170, -170);
  EXPECT_TRUE(pacific.Contains(PointLL(0, 175 * kDegree)));
  EXPECT_TRUE(pacific.Contains(PointLL(0, -175 * kDegree)));
  EXPECT_FALSE(pacific.Contains(PointLL(0, 0)));
  EXPECT_TRUE(Longitudes(160, 179).IsOverlap(Longitudes(178, -170)));
  EXPECT_FALSE(Longitudes(160, 177).IsOverlap(Longitudes(178, -170)));

  std::vector<Box<PointLL>> vParts;
  // The other box runs from -175 through 0 to 172, so it meets both ends of the first box but not
  // its middle. The parts come in ascending order of longitude.
  ASSERT_TRUE(pacific.Overlap(Longitudes(-175, 172), vParts));
  ASSERT_EQ(vParts.size(), 2U);
  EXPECT_EQ(vParts[0].Sw().Lon(), -175 * kDegree);
  EXPECT_EQ(vParts[0].Ne().Lon(), -170 * kDegree);
  EXPECT_EQ(vParts[1].Sw().Lon(), 170 * kDegree);
  EXPECT_EQ(vParts[1].Ne().Lon(), 172 * kDegree);
}

TEST(GeoBox, BoxesThatShareAnEdgeTouchWithoutACommonPart) {
  Box<PointLL> common;
  EXPECT_TRUE(Longitudes(0, 1).IsOverlap(Longitudes(1, 2)));
  EXPECT_FALSE(Longitudes(0, 1).Overlap(Longitudes(1, 2), common));
}

TEST(GeoBox, MeetsBoxesOnTheBordersItShares) {
  // A shared border gives a part without width, such as {1, 1}. The last case is a box without
  // height on the upper edge of the other, and its part keeps the full width from 3 to 4.
  const struct {
    Box<PointLL> m_box;
    Box<PointLL> m_other;
    std::vector<std::pair<int, int>> m_vLongitudes;  // Of the parts, in degrees.
  } cases[] = {
      {Longitudes(0, 1), Longitudes(1, 2), {{1, 1}}},
      {Longitudes(0, 1), Longitudes(2, 3), {}},
      {Longitudes(170, -170), Longitudes(-170, -160), {{-170, -170}}},
      {Longitudes(170, -170), Longitudes(-175, 172), {{-175, -170}, {170, 172}}},
      {{{kDegree, 0}, {kDegree, 10 * kDegree}}, Longitudes(3, 4), {{3, 4}}},
  };
  for (const auto& c : cases) {
    std::vector<Box<PointLL>> vParts;
    EXPECT_EQ(c.m_box.Meet(c.m_other, vParts), !c.m_vLongitudes.empty());
    ASSERT_EQ(vParts.size(), c.m_vLongitudes.size()) << c.m_other.Sw().Lon();
    for (size_t i = 0; i < vParts.size(); ++i) {
      EXPECT_EQ(vParts[i].Sw().Lon(), c.m_vLongitudes[i].first * kDegree);
      EXPECT_EQ(vParts[i].Ne().Lon(), c.m_vLongitudes[i].second * kDegree);
      // The last case needs this check: its part lies at one degree, not at the equator where the
      // other box begins.
      EXPECT_EQ(vParts[i].Sw().Lat(), std::max(c.m_box.Sw().Lat(), c.m_other.Sw().Lat()));
    }
  }
}

TEST(GeoBox, ExtendsWithinTheGlobeOnlyForClampingPoints) {
  // Past the globe both ways, with 95 degrees of latitude and -200 of longitude. The clamping box
  // is checked at 90 and -180, the other has to contain the point as given.
  const PointLL beyond(95 * kDegree, -200 * kDegree);
  Box<PointBinPoint> clamped;
  Box<PointLL> unclamped;
  clamped.Extend(beyond);
  unclamped.Extend(beyond);
  EXPECT_TRUE(clamped.Sw().Contains(PointLL(0, -180 * kDegree)));
  EXPECT_TRUE(clamped.Ne().Contains(PointLL(90 * kDegree, 0)));
  EXPECT_TRUE(unclamped.Contains(beyond));
}

}  // namespace
}  // namespace KeyLib
