// Corridors beside and across the 180th meridian, over sets that end on it from either side or wrap
// round it, compared with looking at every feature.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <sstream>

#include "common/geometry/bin_band_hull.h"
#include "common/geometry/bin_segment.h"
#include "support/engine/shape_sets.h"

namespace test {
namespace {

constexpr int32_t kMaxX = BinPoint::kMaxX;
constexpr int32_t kFullCircle = 2 * kMaxX;
constexpr int32_t kNear = 20000;  // How far from the meridian the features and corridors lie.

const struct LayoutCase {
  const char* szName;
  std::vector<BinRectangle> vCoverages;
} kLayouts[] = {
    {"EndOnTheMeridian",
     {{179000000, -1000000, kMaxX, 1000000}, {-kMaxX, -1000000, -179000000, 1000000}}},
    {"EndOnTheMeridianAndWrap",
     {{179000000, -1000000, kMaxX, 1000000}, {179500000, -1000000, -179500000, 1000000}}},
    {"Wraps", {{179000000, -1000000, -179000000, 1000000}}},
    {"AllRound", {{-kMaxX, -1000000, kMaxX, 1000000}}},
    {"WestOfIt", {{179000000, -1000000, kMaxX, 1000000}}},
    {"EastOfIt", {{-kMaxX, -1000000, -179000000, 1000000}}},
    // Of points on the meridian alone, stored as 180 and as -180 degrees.
    {"OnTheMeridian", {{kMaxX, -1000000, kMaxX, 1000000}, {-kMaxX, -1000000, -kMaxX, 1000000}}},
};

// Metres, the shorter way round the earth, as the point iterator measures: to half the width.
double MetresToLine(const Points& vLine, const BinPoint& point) {
  double dLeast = HUGE_VAL;
  BinPoint ptNearest;
  for (const int64_t nTurn : {-int64_t{kFullCircle}, int64_t{0}, int64_t{kFullCircle}}) {
    const BinPoint turned(static_cast<int32_t>(point.m_nX + nTurn), point.m_nY);
    for (size_t i = 1; i < vLine.size(); ++i) {
      const BinSegment segment(vLine[i - 1], vLine[i]);
      dLeast = std::min(dLeast, segment.DistToSegment(turned, ptNearest));
    }
  }
  return dLeast;
}

// With its edges; a coverage whose west is east of its east wraps.
bool Holds(const BinRectangle& coverage, const BinPoint& point) {
  const bool bEastOfWest = point.m_nX >= coverage.m_ptMin.m_nX;
  const bool bWestOfEast = point.m_nX <= coverage.m_ptMax.m_nX;
  const bool bWraps = coverage.m_ptMax.m_nX < coverage.m_ptMin.m_nX;
  return bWraps ? bEastOfWest || bWestOfEast : bEastOfWest && bWestOfEast;
}

class MeridianCorridors : public testing::TestWithParam<int> {
 protected:
  const LayoutCase& m_case = kLayouts[GetParam()];

  int32_t Between(int32_t nLow, int32_t nHigh) {
    return nLow + static_cast<int32_t>(m_random() % static_cast<uint32_t>(nHigh - nLow + 1));
  }

  // East of the meridian for a negative distance; a few lie on it, as 180 or -180 degrees.
  int32_t FromTheMeridian(int32_t nWest) {
    if (nWest == 0) return m_random() % 2 ? kMaxX : -kMaxX;
    return nWest > 0 ? kMaxX - nWest : -kMaxX - nWest;
  }

  // Each set holds the points of its own coverage.
  void AddSets() {
    for (const BinRectangle& coverage : m_case.vCoverages) {
      Points vPoints;
      while (vPoints.size() < 300) {
        const int32_t nWest = m_random() % 10 ? Between(-kNear, kNear) : 0;
        const BinPoint point(FromTheMeridian(nWest), Between(-kNear, kNear));
        if (Holds(coverage, point)) vPoints.push_back(point);
      }
      const Ids vIds =
          AddPoints(m_map, {"Thing", kGeometryPoint, coverage, 1, {}, 0, 12, 0}, vPoints);
      m_vIds.insert(m_vIds.end(), vIds.begin(), vIds.end());
      m_vPoints.insert(m_vPoints.end(), vPoints.begin(), vPoints.end());
    }
  }

  // Small boxes on one side of the meridian, some of which reach it.
  void AddShapes(VESK_GEOMETRY_TYPE eGeometry, MapWriter& map, TestDataset& data) {
    m_vIds.clear();
    m_vBoxes.clear();
    for (const BinRectangle& coverage : m_case.vCoverages) {
      std::vector<BinRectangle> vBoxes;
      while (vBoxes.size() < 200) {
        const int32_t nNear = m_random() % 5 ? Between(0, kNear) : 0;
        const int32_t nFar = nNear + Between(1, kNear / 4);
        const int32_t nSouth = Between(-kNear, kNear);
        const int32_t nNorth = nSouth + Between(1, kNear / 4);
        const BinRectangle box = m_random() % 2
                                     ? BinRectangle(kMaxX - nFar, nSouth, kMaxX - nNear, nNorth)
                                     : BinRectangle(-kMaxX + nNear, nSouth, -kMaxX + nFar, nNorth);
        if (Holds(coverage, box.m_ptMin) && Holds(coverage, box.m_ptMax)) vBoxes.push_back(box);
      }
      const SetSpec options{"Thing", eGeometry, coverage, 1, {}, 0, 12, 0};
      Ids vIds;
      if (eGeometry == kGeometryBoundingBox) vIds = AddBoxes(map, options, vBoxes);
      std::vector<Line> vLines;
      std::vector<Area> vAreas;
      for (const BinRectangle& box : vBoxes) {
        vLines.push_back({{box.m_ptMin, box.m_ptMax}});
        vAreas.push_back({{{box.m_ptMin,
                            {box.m_ptMin.m_nX, box.m_ptMax.m_nY},
                            box.m_ptMax,
                            {box.m_ptMax.m_nX, box.m_ptMin.m_nY}}}});
      }
      if (eGeometry == kGeometryPolyline) vIds = AddLines(map, options, vLines);
      if (eGeometry == kGeometryPolygon) vIds = AddAreas(map, options, vAreas);
      if (eGeometry == kGeometryTile) {
        std::vector<Tile> vTiles;
        for (const BinRectangle& box : vBoxes) vTiles.push_back({box, {{box.m_ptMin}}});
        vIds = AddTiles(map, options, vTiles);
      }
      m_vIds.insert(m_vIds.end(), vIds.begin(), vIds.end());
      m_vBoxes.insert(m_vBoxes.end(), vBoxes.begin(), vBoxes.end());
    }
    RegisterShapeEncodings(data);
    ASSERT_EQ(data.Open(map), VESK_OK);
  }

  // Along the meridian on either side of it, or from a little way off up to it, so that its width
  // reaches across.
  BinBandHull AnyCorridor() {
    const double dWidth = Between(20, 6000);
    const int32_t nSouth = Between(-kNear, kNear);
    if (m_random() % 2) {
      const int32_t nX = FromTheMeridian(Between(-kNear / 4, kNear / 4));
      return {dWidth, {{nX, nSouth}, {nX, nSouth + Between(1, kNear)}}};
    }
    const int32_t nWest = Between(1, kNear) * (m_random() % 2 ? 1 : -1);
    return {dWidth,
            {{FromTheMeridian(nWest), nSouth},
             {nWest > 0 ? kMaxX : -kMaxX, nSouth + Between(-50, 50)}}};
  }

  std::mt19937 m_random{static_cast<uint32_t>(GetParam()) + 5};
  MapWriter m_map;
  TestDataset m_data;
  Ids m_vIds;
  Points m_vPoints;
  std::vector<BinRectangle> m_vBoxes;
};

TEST_P(MeridianCorridors, FindThePointsOfSetsOnBothSides) {
  AddSets();
  RegisterShapeEncodings(m_data);
  ASSERT_EQ(m_data.Open(m_map), VESK_OK);
  size_t nFound = 0;
  for (int i = 0; i < 200; ++i) {
    const BinBandHull hull = AnyCorridor();
    Ids vExpected;
    for (size_t n = 0; n < m_vPoints.size(); ++n) {
      if (MetresToLine(hull.m_vPoints, m_vPoints[n]) <= hull.m_dHalfWidth / 2) {
        vExpected.push_back(m_vIds[n]);
      }
    }
    ResultSet results;
    ASSERT_EQ(m_data.Reader().Query(results, "Thing", hull, nullptr, nullptr, ""), VESK_OK);
    Ids vFound = RemainingHits(results);
    std::sort(vFound.begin(), vFound.end());
    std::sort(vExpected.begin(), vExpected.end());
    if (vFound == vExpected) {
      nFound += vFound.size();
      continue;
    }
    std::ostringstream differences;
    for (size_t n = 0; n < m_vPoints.size(); ++n) {
      const bool bFound = std::binary_search(vFound.begin(), vFound.end(), m_vIds[n]);
      if (bFound == std::binary_search(vExpected.begin(), vExpected.end(), m_vIds[n])) continue;
      differences << (bFound ? " more " : " missed ") << m_vPoints[n].m_nX << ' '
                  << m_vPoints[n].m_nY;
    }
    FAIL() << i << ": " << hull.m_dHalfWidth << " m, " << hull.m_vPoints[0].m_nX << ' '
           << hull.m_vPoints[0].m_nY << " to " << hull.m_vPoints[1].m_nX << ' '
           << hull.m_vPoints[1].m_nY << ":" << differences.str();
  }
  EXPECT_GT(nFound, 200u);
}

// Shapes with an area do not fit in the coverages of the last layout.
class MeridianShapes : public MeridianCorridors {};

// A corner of the shape within reach of the corridor's line must be found, and its geometry clipped
// to the corridor's box kept; what is found meets the corridor's box, however far its width
// reaches.
TEST_P(MeridianShapes, FindTheLinesBoxesAreasAndTilesOfSetsOnBothSides) {
  for (const VESK_GEOMETRY_TYPE eGeometry :
       {kGeometryPolyline, kGeometryBoundingBox, kGeometryPolygon, kGeometryTile}) {
    MapWriter map;
    TestDataset data;
    ASSERT_NO_FATAL_FAILURE(AddShapes(eGeometry, map, data));
    size_t nFound = 0;
    for (int i = 0; i < 200; ++i) {
      const BinBandHull hull = AnyCorridor();
      std::vector<std::pair<FeatureId, bool>> vFound;  // With whether clipping leaves anything.
      ResultSet results;
      ASSERT_EQ(data.Reader().Query(results, "Thing", hull, nullptr, nullptr, ""), VESK_OK);
      while (results.Next(true)) {
        const bool bKept = eGeometry == kGeometryPolyline  ? !CurrentParts(results, true).empty()
                           : eGeometry == kGeometryPolygon ? !CurrentRings(results, true).empty()
                                                           : true;
        vFound.emplace_back(CurrentId(results), bKept);
      }
      std::sort(vFound.begin(), vFound.end());

      // Twice as far as the corridor's box reaches, at about 0.11 m to a millionth of a degree.
      const int64_t nMargin = static_cast<int64_t>(2 * hull.m_dHalfWidth / 0.11) + 1;
      const int64_t nWest = std::min(hull.m_vPoints[0].m_nX, hull.m_vPoints[1].m_nX) - nMargin;
      const int64_t nEast = std::max(hull.m_vPoints[0].m_nX, hull.m_vPoints[1].m_nX) + nMargin;
      const int64_t nSouth = std::min(hull.m_vPoints[0].m_nY, hull.m_vPoints[1].m_nY) - nMargin;
      const int64_t nNorth = std::max(hull.m_vPoints[0].m_nY, hull.m_vPoints[1].m_nY) + nMargin;
      for (size_t n = 0; n < m_vBoxes.size(); ++n) {
        const BinRectangle& box = m_vBoxes[n];
        const auto it = std::lower_bound(vFound.begin(), vFound.end(), std::pair(m_vIds[n], false));
        const bool bFound = it != vFound.end() && it->first == m_vIds[n];
        const Points vCorners = {box.m_ptMin,
                                 box.m_ptMax,
                                 {box.m_ptMin.m_nX, box.m_ptMax.m_nY},
                                 {box.m_ptMax.m_nX, box.m_ptMin.m_nY}};
        bool bMeets = false;
        for (const int64_t nTurn : {-int64_t{kFullCircle}, int64_t{0}, int64_t{kFullCircle}}) {
          bMeets |= box.m_ptMin.m_nX + nTurn <= nEast && nWest <= box.m_ptMax.m_nX + nTurn &&
                    box.m_ptMin.m_nY <= nNorth && nSouth <= box.m_ptMax.m_nY;
        }
        // A corner within reach of the line lies well within twice the corridor's reach, so a shape
        // that does not meet that box is not near.
        const bool bLine = eGeometry == kGeometryPolyline;
        const bool bNear =
            bMeets &&
            std::any_of(vCorners.begin(), vCorners.begin() + (bLine ? 2 : 4),
                        [&](const BinPoint& corner) {
                          return MetresToLine(hull.m_vPoints, corner) <= hull.m_dHalfWidth / 2;
                        });
        const auto describe = [&] {
          std::ostringstream text;
          text << eGeometry << ", corridor " << i << ": " << hull.m_dHalfWidth << " m, "
               << hull.m_vPoints[0].m_nX << ' ' << hull.m_vPoints[0].m_nY << " to "
               << hull.m_vPoints[1].m_nX << ' ' << hull.m_vPoints[1].m_nY << "; shape "
               << box.m_ptMin.m_nX << ' ' << box.m_ptMin.m_nY << ' ' << box.m_ptMax.m_nX << ' '
               << box.m_ptMax.m_nY;
          return text.str();
        };
        ASSERT_TRUE(!bNear || (bFound && it->second)) << describe();
        ASSERT_TRUE(!bFound || bMeets) << describe();
        nFound += bFound;
      }
    }
    EXPECT_GT(nFound, 200u) << eGeometry;
  }
}

// A line or an area in pieces that runs the long way round meets the corridor's box on both sides
// of the meridian. It comes after the shapes found whole, which met only the box on the other
// side, and is clipped on the corridor's own side all the same.
TEST(MeridianCorridor, ClipsAShapeThatMeetsBothSidesOnItsOwn) {
  for (const VESK_GEOMETRY_TYPE eGeometry : {kGeometryPolyline, kGeometryPolygon}) {
    MapWriter map;
    TestDataset data;
    const BinRectangle coverage = {-kMaxX, -kMaxX / 4, kMaxX, kMaxX / 4};  // Holds the cells.
    const SetSpec options{"Thing", eGeometry, coverage, 1, {}, 0, 12, 0};
    Ids vIds;
    if (eGeometry == kGeometryPolyline) {
      std::vector<Line> vLines;
      for (int32_t i = 0; i < 4; ++i) {
        vLines.push_back({{{-kMaxX + 100 + i, 10 * i}, {-kMaxX + 2000, 10 * i + 5}}});
      }
      vLines.push_back({{{kMaxX - 3000, 0}, {0, 2}, {-kMaxX + 3000, 5}}, {{0, 1}, {1, 2}}});
      vIds = AddLines(map, options, vLines);
    } else {
      std::vector<Area> vAreas;
      for (int32_t i = 0; i < 4; ++i) {
        const int32_t nWest = -kMaxX + 100 + i, nEast = -kMaxX + 2000, nSouth = 10 * i;
        vAreas.push_back(
            {{{{nWest, nSouth}, {nWest, nSouth + 5}, {nEast, nSouth + 5}, {nEast, nSouth}}}});
      }
      const Rings vLong = {
          {{-kMaxX + 3000, 10}, {-kMaxX + 3000, 20}, {kMaxX - 3000, 20}, {kMaxX - 3000, 10}}};
      vAreas.push_back({vLong, CutIntoCells(vLong, kMaxX / 4, {-kMaxX, 0})});
      vIds = AddAreas(map, options, vAreas);
    }
    RegisterShapeEncodings(data);
    ASSERT_EQ(data.Open(map), VESK_OK);

    const BinBandHull hull = {2000, {{kMaxX - 10, -500}, {kMaxX - 10, 500}}};
    ResultSet results;
    ASSERT_EQ(data.Reader().Query(results, "Thing", hull, nullptr, nullptr, ""), VESK_OK);
    Ids vFound;
    while (results.Next(true)) {
      vFound.push_back(CurrentId(results));
      const bool bLong = vFound.back() == vIds.back();
      const std::vector<Points> vParts = eGeometry == kGeometryPolyline
                                             ? CurrentParts(results, true)
                                             : CurrentRings(results, true);
      ASSERT_FALSE(vParts.empty()) << eGeometry << ", " << vFound.size();
      for (const Points& vPart : vParts) {
        for (const BinPoint& point : vPart) {
          EXPECT_EQ(point.m_nX > 0, bLong)
              << eGeometry << ", " << vFound.size() << ": " << point.m_nX;
        }
      }
    }
    EXPECT_EQ(vFound, vIds) << eGeometry;
  }
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(Layouts, MeridianCorridors,
                         testing::Range(0, static_cast<int>(std::size(kLayouts))),
                         [](const auto& info) { return kLayouts[info.param].szName; });
INSTANTIATE_TEST_SUITE_P(Layouts, MeridianShapes,
                         testing::Range(0, static_cast<int>(std::size(kLayouts)) - 1),
                         [](const auto& info) { return kLayouts[info.param].szName; });

}  // namespace test
