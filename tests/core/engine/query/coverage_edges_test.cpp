// Lines and areas of sets whose coverage wraps round the 180th meridian, reaches a pole, is tiled
// or has no width, height or area, found by rectangles, corridors and points as by looking at each.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "support/engine/shape_sets.h"

namespace test {
namespace {

constexpr int32_t kMaxX = BinPoint::kMaxX;
constexpr int32_t kMaxY = BinPoint::kMaxY;
// Added or taken away once, this brings an x that has passed the 180th meridian back into range.
constexpr int32_t kFullCircle = 2 * kMaxX;

// AcrossMeridian has its west edge above its east edge, which makes it wrap: -178500000 -
// 178000000 + 360000000 is a width of 3500000. The last three coverages have no height, no width
// and neither.
const struct CoverageCase {
  const char* szName;
  BinRectangle coverage;
  float fMargin;  // -1 for a tiled key space.
  int nDeepestLevel;
} kCoverages[] = {
    {"AcrossMeridian", {178000000, -19000000, -178500000, -16000000}, 0, 9},
    {"AllRound", {-kMaxX, -40000000, kMaxX, -10000000}, 0.25f, 9},
    {"ToThePole", {5000000, 80000000, 40000000, kMaxY}, 0, 10},
    {"Tiled", {-kMaxX, -89900000, kMaxX, -70000000}, -1, 9},
    {"Parallel", {8000000, 59000000, 11000000, 59000000}, 0, 10},
    {"OneMeridian", {9500000, 58000000, 9500000, 60000000}, 0.25f, 10},
    {"OnePoint", {9500000, 59000000, 9500000, 59000000}, 0, 4},
};

// A negative difference alone wraps. A single meridian therefore stays 0 wide, and a coverage all
// round stays a full circle instead of becoming 0.
int64_t Width(const BinRectangle& box) {
  const int64_t nWidth = int64_t{box.m_ptMax.m_nX} - box.m_ptMin.m_nX;
  return nWidth < 0 ? nWidth + kFullCircle : nWidth;
}

// Both halves of a box that passes the 180th meridian.
std::vector<BinRectangle> OnTheGlobe(int64_t nWest, int32_t nSouth, int64_t nEast, int32_t nNorth) {
  nSouth = std::max(nSouth, -kMaxY);
  nNorth = std::min(nNorth, kMaxY);
  // Split in two, a box this wide would overlap itself, so it becomes one band round the globe.
  if (nEast - nWest >= kFullCircle) return {{-kMaxX, nSouth, kMaxX, nNorth}};
  // Both edges move together, which keeps the width and brings the west edge into range. From here
  // on just the east edge can be past the meridian.
  if (nWest < -kMaxX) nWest += kFullCircle, nEast += kFullCircle;
  if (nWest > kMaxX) nWest -= kFullCircle, nEast -= kFullCircle;
  if (nEast <= kMaxX) {
    return {{static_cast<int32_t>(nWest), nSouth, static_cast<int32_t>(nEast), nNorth}};
  }
  // West 179000000 and east 181000000 become one box from 179 to 180 degrees and one from -180 to
  // -179.
  return {{static_cast<int32_t>(nWest), nSouth, kMaxX, nNorth},
          {-kMaxX, nSouth, static_cast<int32_t>(nEast - kFullCircle), nNorth}};
}

// The parameter is an index into kCoverages. Shapes are drawn as offsets from the south-west
// corner, where the 180th meridian makes no difference; PointAt turns offsets into coordinates and
// EastOf turns an x back.
class CoverageEdges : public testing::TestWithParam<int> {
 protected:
  const CoverageCase& m_case = kCoverages[GetParam()];
  // Bound through m_case, so it has to be declared after it.
  const BinRectangle& m_coverage = m_case.coverage;

  SetSpec Options() const {
    return {"Thing", kGeometryPolyline,    m_coverage,    SpatialIndex::kTwoLevel, {27, 21},
            0,       m_case.nDeepestLevel, m_case.fMargin};
  }

  int64_t Between(int64_t nLow, int64_t nHigh) {
    return nLow + static_cast<int64_t>(m_random() % static_cast<uint64_t>(nHigh - nLow + 1));
  }

  // Measured from the coverage's south-west corner; a quarter of the points lie on an edge.
  BinPoint PointAt(int64_t nEast, int64_t nNorth) {
    const int64_t nHeight = int64_t{m_coverage.m_ptMax.m_nY} - m_coverage.m_ptMin.m_nY;
    // Offsets beyond the coverage are pulled back to its edge. Without width or height, that
    // leaves 0 as the one possible offset.
    nEast = std::clamp<int64_t>(nEast, 0, Width(m_coverage));
    nNorth = std::clamp<int64_t>(nNorth, 0, nHeight);
    switch (m_random() % 16) {
      case 0:
        nEast = 0;
        break;
      case 1:
        nEast = Width(m_coverage);
        break;
      case 2:
        nNorth = 0;
        break;
      case 3:
        nNorth = nHeight;
        break;
      default:
        break;
    }
    int64_t nX = m_coverage.m_ptMin.m_nX + nEast;
    // In AcrossMeridian an offset of 3000000 gives 181000000, which becomes -179000000. Exactly
    // 180 degrees stays positive.
    if (nX > kMaxX) nX -= kFullCircle;
    return {static_cast<int32_t>(nX), static_cast<int32_t>(m_coverage.m_ptMin.m_nY + nNorth)};
  }

  // The reverse of PointAt: -179000000 lies -357000000 from the west edge at 178000000, and a full
  // circle more makes 3000000.
  int64_t EastOf(const BinPoint& point) const {
    const int64_t nEast = int64_t{point.m_nX} - m_coverage.m_ptMin.m_nX;
    return nEast < 0 ? nEast + kFullCircle : nEast;
  }

  // Lines of a few short steps that stay on one side of the 180th meridian.
  Line AnyLine() {
    // At least 50000, so that lines in a coverage without width still have room to move north and
    // south.
    const int64_t nStep = std::max<int64_t>(Width(m_coverage), 2000000) / 40;
    // Starting within 4 degrees of the south edge crowds the shapes together. In coverages less
    // high than that, the excess lands on the north edge.
    const int64_t nEast = Between(0, Width(m_coverage)), nNorth = Between(0, 4000000);
    Points vPoints{PointAt(nEast, nNorth)};
    // Two points are certain, and a coin decides on each further one up to five. A rejected step
    // adds nothing, and the loop draws again.
    while (vPoints.size() < 2 || (vPoints.size() < 5 && m_random() % 2)) {
      const BinPoint& last = vPoints.back();
      const int64_t nFrom = EastOf(last);
      const BinPoint next =
          PointAt(nFrom + Between(-nStep, nStep),
                  int64_t{last.m_nY} - m_coverage.m_ptMin.m_nY + Between(-nStep, nStep));
      // Signs also differ at the 0 meridian, so the distance decides: -1000000 and 1000000 are
      // 2000000 apart and pass, while 179000000 and -179000000 are 358000000 apart and do not.
      if ((next.m_nX < 0) == (last.m_nX < 0) || std::abs(next.m_nX - last.m_nX) < kMaxX) {
        vPoints.push_back(next);
      }
    }
    return {vPoints};
  }

  // Small and large boxes about a point of the coverage, often on or next to its edges.
  std::vector<BinRectangle> AnyBox() {
    const BinPoint centre = PointAt(Between(0, Width(m_coverage)), Between(0, 4000000));
    // From 4000000 down to 3906. Each side may move by 0, so some boxes have no width or no
    // height.
    const int64_t nReach = int64_t{4000000} >> Between(0, 10);
    const int64_t nWest = centre.m_nX - Between(0, nReach),
                  nEast = centre.m_nX + Between(0, nReach);
    const int64_t nSouth = centre.m_nY - Between(0, nReach),
                  nNorth = centre.m_nY + Between(0, nReach);
    // About one time in three a side runs through the centre itself, which PointAt often puts on
    // an edge of the coverage, so that box and coverage merely touch.
    return OnTheGlobe(m_random() % 3 ? nWest : centre.m_nX, static_cast<int32_t>(nSouth),
                      m_random() % 3 ? nEast : centre.m_nX, static_cast<int32_t>(nNorth));
  }

  // Asks random rectangles of the map, and tells how many shapes they found.
  template <class Shape, class Meets>
  size_t CountTheShapesOfRectangles(const std::vector<Shape>& vShapes, const Ids& vIds,
                                    Meets meets) {
    // The map is opened here, so the shapes have to be added before the call.
    RegisterShapeEncodings(m_data);
    EXPECT_EQ(m_data.Open(m_map), VESK_OK);
    size_t nFound = 0;
    for (int i = 0; i < 300; ++i) {
      // The halves of a box are asked one by one, and a shape that meets both is counted twice.
      // The callers use the sum just as a lower bound.
      for (const BinRectangle& box : AnyBox()) {
        Ids vExpected;
        for (size_t n = 0; n < vShapes.size(); ++n) {
          if (meets(box, vShapes[n])) vExpected.push_back(vIds[n]);
        }
        Ids vFound = RemainingHits(QueryBox(m_data.Reader(), "Thing", box));
        std::sort(vFound.begin(), vFound.end());
        std::sort(vExpected.begin(), vExpected.end());
        EXPECT_EQ(vFound, vExpected) << vFound.size() << " of " << vExpected.size() << ", query "
                                     << i << ": " << box.m_ptMin.m_nX << ' ' << box.m_ptMin.m_nY
                                     << ' ' << box.m_ptMax.m_nX << ' ' << box.m_ptMax.m_nY;
        // Stops at the first mismatch. ASSERT_EQ cannot do this in a function that returns a
        // value.
        if (vFound != vExpected) return nFound;
        nFound += vFound.size();
      }
    }
    return nFound;
  }

  // Each coverage has its own fixed seed, so a failing query comes up again under the same number.
  std::mt19937 m_random{static_cast<uint32_t>(GetParam()) + 11};
  MapWriter m_map;
  TestDataset m_data{kTinyCaches};
};

TEST_P(CoverageEdges, FindTheLinesThatMeetARectangle) {
  std::vector<Line> vLines(400);
  std::generate(vLines.begin(), vLines.end(), [&] { return AnyLine(); });
  const Ids vIds = AddLines(m_map, Options(), vLines);
  const size_t nFound =
      CountTheShapesOfRectangles(vLines, vIds, [](const BinRectangle& box, const Line& line) {
        const BinPolyline view{static_cast<uint32_t>(line.m_vPoints.size()), line.m_vPoints.data()};
        return box.GetRelationship(view) != BinRectangle::kDisjoint;
      });
  // Without enough hits the comparisons could pass on empty lists and show little.
  EXPECT_GT(nFound, 300u);
}

TEST_P(CoverageEdges, FindTheBoxesThatOverlapARectangle) {
  std::vector<BinRectangle> vBoxes(400);
  // The least and greatest x make proper bounds because AnyLine stays on one side of the 180th
  // meridian. Otherwise the box would span the rest of the globe.
  std::generate(vBoxes.begin(), vBoxes.end(), [&] { return BoundsOf(AnyLine().m_vPoints); });
  const Ids vIds = AddBoxes(m_map, Options(), vBoxes);
  const size_t nFound = CountTheShapesOfRectangles(
      vBoxes, vIds, [](const BinRectangle& box, const BinRectangle& other) {
        return box.GetRelationship(other) != BinRectangle::kDisjoint;
      });
  // Boxes without area overlap nothing.
  if (Width(m_coverage) > 0 && m_coverage.m_ptMin.m_nY < m_coverage.m_ptMax.m_nY) {
    EXPECT_GT(nFound, 300u);
  }
}

// Boxes as clockwise rings, which reach the coverage's edges, and points just inside them.
TEST_P(CoverageEdges, FindTheAreasThatContainAPoint) {
  if (Width(m_coverage) == 0 || m_coverage.m_ptMin.m_nY == m_coverage.m_ptMax.m_nY) return;
  std::vector<Area> vAreas;
  std::vector<BinRectangle> vBounds;
  while (vAreas.size() < 300) {
    const BinPoint a = PointAt(Between(0, Width(m_coverage)), Between(0, 4000000));
    const BinPoint b =
        PointAt(EastOf(a) + Between(-300000, 300000),
                int64_t{a.m_nY} - m_coverage.m_ptMin.m_nY + Between(-300000, 300000));
    const BinRectangle box(std::min(a.m_nX, b.m_nX), std::min(a.m_nY, b.m_nY),
                           std::max(a.m_nX, b.m_nX), std::max(a.m_nY, b.m_nY));
    // Ten units leave room for points one unit inside the corners. A width above 180 degrees can
    // come from corners on either side of the 180th meridian, where the box would run the wrong
    // way round.
    if (box.m_ptMax.m_nX - box.m_ptMin.m_nX < 10 || box.m_ptMax.m_nY - box.m_ptMin.m_nY < 10 ||
        box.m_ptMax.m_nX - box.m_ptMin.m_nX > kMaxX) {
      continue;
    }
    vBounds.push_back(box);
    vAreas.push_back({{{box.m_ptMin,
                        {box.m_ptMin.m_nX, box.m_ptMax.m_nY},
                        box.m_ptMax,
                        {box.m_ptMax.m_nX, box.m_ptMin.m_nY}}}});
  }
  SetSpec options = Options();
  options.m_eGeometry = kGeometryPolygon;
  const Ids vIds = AddAreas(m_map, options, vAreas);
  RegisterShapeEncodings(m_data);
  ASSERT_EQ(m_data.Open(m_map), VESK_OK);

  size_t nFound = 0;
  // Four probes for each box: next to three of its corners, and one at random that may fall on its
  // border.
  for (size_t i = 0; i < 4 * vBounds.size(); ++i) {
    const BinRectangle& box = vBounds[i / 4];
    const BinPoint aInside[] = {
        {box.m_ptMax.m_nX - 1, box.m_ptMax.m_nY - 1},
        {box.m_ptMin.m_nX + 1, box.m_ptMin.m_nY + 1},
        {box.m_ptMax.m_nX - 1, box.m_ptMin.m_nY + 1},
        {static_cast<int32_t>(Between(box.m_ptMin.m_nX, box.m_ptMax.m_nX)),
         static_cast<int32_t>(Between(box.m_ptMin.m_nY, box.m_ptMax.m_nY))}};
    const BinPoint& point = aInside[i % 4];
    Ids vExpected;
    bool bOnOutline = false;
    for (size_t n = 0; n < vBounds.size(); ++n) {
      const BinRectangle& other = vBounds[n];
      // One outline through the point, of whichever box, is enough to leave the point out, as
      // containment is not settled there.
      bOnOutline |= other.Contains(point) && other.OnBoxEdge2(point) != 0;
      if (other.Contains(point) && other.OnBoxEdge2(point) == 0) vExpected.push_back(vIds[n]);
    }
    if (bOnOutline) continue;
    Ids vFound = FindContaining(m_data.Reader(), "Thing", point);
    std::sort(vFound.begin(), vFound.end());
    std::sort(vExpected.begin(), vExpected.end());
    ASSERT_EQ(vFound, vExpected) << vFound.size() << " of " << vExpected.size() << " at "
                                 << point.m_nX << ' ' << point.m_nY;
    nFound += vFound.size();
  }
  // A point that is not skipped lies strictly inside its own box and so finds at least one area,
  // which lets 1200 probes pass this mark unless many are skipped.
  EXPECT_GT(nFound, 600u);
}

}  // namespace

// The names in the table become part of the test names, so they have to be unique and made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(Coverages, CoverageEdges,
                         testing::Range(0, static_cast<int>(std::size(kCoverages))),
                         [](const auto& info) { return kCoverages[info.param].szName; });

}  // namespace test
