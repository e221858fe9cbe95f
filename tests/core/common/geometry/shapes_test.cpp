/*
 * Checks rings, band hulls and the geometry list against literal coordinates, mostly through
 * tables whose rows hold a shape and the answers expected for it. Rings are made on the spot from
 * a vector of points, while the list is filled group by group and then queried with numeric
 * selectors. Each test builds its own objects, so no state passes between them.
 */
#include <gtest/gtest.h>

#include "common/geometry/bin_band_hull.h"
#include "common/geometry/bin_geometry_list.h"
#include "common/geometry/bin_ring.h"
#include "support/common/geometry_printers.h"

namespace {

using Points = std::vector<BinPoint>;

// The ring is built from the vector's pointer and count, so callers use it within the expression
// that owns the points. A temporary list, as in the orientation test, lives exactly that long.
BinRing RingOf(const Points& vPoints) {
  return {vPoints.data(), static_cast<uint32_t>(vPoints.size())};
}

TEST(BinRing, ContainsOnlyWhatIsStrictlyInside) {
  // Points on an edge or a corner count as outside. In the triangle with side 49, (2,1) lies below
  // the diagonal and is inside, while (1,1) and (27,27) lie on it. A ring folded onto one line, or
  // one without points, contains nothing.
  const struct {
    Points vRing, vInside, vOutside;
  } cases[] = {{{{0, 0}, {0, 10}, {10, 10}, {10, 0}},
                {{5, 5}},
                {{0, 5}, {5, 10}, {10, 10}, {15, 5}, {5, 0}, {-1, 0}}},
               {{{0, 0}, {10, 10}, {20, 0}}, {{10, 5}}, {{5, 10}, {3, 3}, {17, 3}}},
               {{{0, 5}, {5, 10}, {10, 5}, {5, 0}}, {{1, 5}}, {{-1, 5}, {0, 0}}},
               {{{0, 0}, {49, 49}, {49, 0}}, {{2, 1}}, {{1, 1}, {27, 27}}},
               {{{0, 5}, {9, 5}, {4, 5}}, {}, {{-1, 5}, {4, 5}}},
               {{}, {}, {{0, 0}}}};
  for (const auto& c : cases) {
    for (const BinPoint& point : c.vInside) EXPECT_TRUE(RingOf(c.vRing).Contains(point)) << point;
    for (const BinPoint& point : c.vOutside) EXPECT_FALSE(RingOf(c.vRing).Contains(point)) << point;
  }
}

TEST(BinRing, TellsItsOrientationEvenWhenTinyAndFarOut) {
  // At the far position a product of two coordinates is about 1.6e16, beyond the 2^53 up to which
  // a double holds every integer, yet the triangle's area is only one half. Rounded products could
  // therefore lose the sign.
  for (const BinPoint at : {BinPoint(0, 0), BinPoint(179999991, 89999993)}) {
    const BinPoint above(at.m_nX, at.m_nY + 1), beside(at.m_nX + 1, at.m_nY);
    EXPECT_EQ(RingOf({at, above, beside}).IsClockwise(), 1);
    EXPECT_EQ(RingOf({at, beside, above}).IsClockwise(), 0);
    // Three points on one line have no orientation, which is reported as -1 and not as 0.
    EXPECT_EQ(RingOf({at, beside, {at.m_nX + 2, at.m_nY}}).IsClockwise(), -1);
  }
}

TEST(BinBandHull, WidensItsBoxTowardThePolesWithinTheEarth) {
  // The sideways margin grows with latitude: 1000 units at the equator become 2000 at 60 degrees,
  // where the cosine is one half, so x runs from 0 - 2000 to 50 + 2000. The margin is cut off at
  // 180000000, and a point on the pole takes in every longitude.
  const struct {
    Points vLine;
    BinRectangle expected;
  } cases[] = {{{{0, 0}}, {-1000, -1000, 1000, 1000}},
               {{{0, -60000000}, {50, 0}}, {-2000, -60001000, 2050, 1000}},
               {{{179999900, 0}}, {179998900, -1000, 180000000, 1000}},
               {{{5, 90000000}}, {-180000000, 89999000, 180000000, 90000000}},
               {{}, {}}};
  for (const auto& c : cases) {
    // The box starts with arbitrary values so that a hull without points is seen to overwrite it.
    BinRectangle box(1, 2, 3, 4);
    BinBandHull{111.11111111, c.vLine}.GetBoundingBox(box);
    EXPECT_EQ(box, c.expected);
  }
}

TEST(BinGeometryList, HandsOutGroupsBySelector) {
  BinGeometryList list;
  EXPECT_FALSE(list.AddGroup(kGeometryTile, false));
  for (const auto eType : {kGeometryPoint, kGeometryPoint, kGeometryPolyline, kGeometryPolygon}) {
    EXPECT_TRUE(list.AddGroup(eType, true));
  }
  list.m_vPointGroups[1].m_vElements = {{1, 2}, {3, 4}};
  list.m_vPointGroups[1].m_vInfos = {{2, 77}};

  const BinPoint* pPoints = nullptr;
  const BinPolyline* pLines = nullptr;
  const BinRing* pRings = nullptr;
  const GeoInfo* pInfos = nullptr;
  // The low digits pick the group within its kind: two point groups exist, so 0x400 works and
  // 0x402 fails. With 0x300 polylines are found but rings are refused, though 0x100 does find the
  // rings.
  EXPECT_EQ(list.GetGeometry(&pPoints, &pInfos, 0x400), 0);
  EXPECT_EQ(list.GetGeometry(&pPoints, &pInfos, 0x402), -1);
  EXPECT_EQ(list.GetGeometry(&pPoints, &pInfos, 0x201), -1);
  EXPECT_EQ(list.GetGeometry(&pLines, &pInfos, 0x300), 0);
  EXPECT_EQ(list.GetGeometry(&pRings, &pInfos, 0x300), -1);
  EXPECT_EQ(list.GetGeometry(&pRings, &pInfos, 0x100), 0);
  // The result must be asserted before the pointers are followed, since they start out null.
  ASSERT_EQ(list.GetGeometry(&pPoints, &pInfos, 0x701), 1);
  EXPECT_EQ(pPoints[1], BinPoint(3, 4));
  EXPECT_EQ(pInfos->m_nTag, 77u);

  list.Clear();
  EXPECT_EQ(list.GetGeometry(&pPoints, &pInfos, 0x400), -1);
}

}  // namespace
