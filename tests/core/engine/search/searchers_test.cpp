/*
 * Runs spatial searchers and the reader's own queries over generated maps of points and compares
 * their answers with plain loops over the same features. The fixture builds the map for one entry
 * of kMaps and opens it with one entry of kCaches, and the tests draw their shapes from a seeded
 * generator. Drain walks a searcher to its end and is held against BruteForce, which judges a
 * feature by its spatial key, so features that merely share a key range with the shape count too.
 * Nearest and ExpectTheFeaturesIn go through Query, whose results must match the exact distance or
 * geometry.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "common/geometry/bin_segment.h"
#include "engine/file/feat_set_base.h"
#include "engine/file/vesk_file_manager.h"
#include "engine/query/result_set.h"
#include "engine/reader/vesk_reader_impl.h"
#include "engine/search/searcher_generator.h"
#include "engine/search/spatial_index_searcher.h"
#include "support/engine/point_map.h"
#include "support/engine/shape_sets.h"

namespace test {
namespace {

using Feature = PointMap::Feature;
using Indexes = std::vector<uint32_t>;
using Hit = std::pair<uint64_t, uint32_t>;  // A distance or the position of a key, and an index.

// The text of a query and the keys it stands for, in the order and with the repetitions of the
// text, because a hit is compared along with the position of its key.
struct Pattern {
  const char* szText;
  Indexes vKeys;
};
// The keys are neither sorted nor unique: "0,12,1,12" has to yield a feature with code 12 twice,
// at positions 2 and 4.
const Pattern kPatterns[] = {{"1", {1}},
                             {"7", {7}},
                             {"9,2,99,3", {9, 2, 99, 3}},
                             {"0,12,1,12", {0, 12, 1, 12}},
                             {"99", {99}}};

constexpr int32_t kMaxX = BinPoint::kMaxX;
constexpr int32_t kMaxY = BinPoint::kMaxY;
const BinRectangle kWorld(-kMaxX, -kMaxY, kMaxX, kMaxY);
const BinRectangle kCoverage(8000000, 58000000, 11000000, 60000000);
// West is greater than east here, which means a box that runs eastwards over the 180th meridian,
// 3.5 degrees wide.
const BinRectangle kAcrossMeridian(178000000, -19000000, -178500000, -16000000);
// Key spaces whose two ends lie next to each other on the ground.
const BinRectangle kAllRound(-180000000, -40000000, 180000000, -10000000);
const BinRectangle kPolarCap(-180000000, 55000000, 180000000, 89000000);
// Runs eastwards from 179.5 degrees all the way round to 179, so only half a degree is left out.
const BinRectangle kAllButAGap(179500000, -40000000, 179000000, -10000000);
const BinRectangle kToThePole(5000000, 80000000, 40000000, 90000000);
// Coverages without area, as a producer writes them that pads nothing around its features.
const BinRectangle kParallel(8000000, 59000000, 11000000, 59000000);
const BinRectangle kParallelAcrossMeridian(179000000, -17000000, -179000000, -17000000);
const BinRectangle kOneMeridian(9500000, 58000000, 9500000, 60000000);
const BinRectangle kOnePoint(9500000, 59000000, 9500000, 59000000);
// Beyond the latitudes of map tiles.
const BinRectangle kSouthPolarCap(-180000000, -89900000, 180000000, -70000000);

// One map to build. The name becomes part of the test's name, so it has to be unique and made of
// letters and digits, as googletest demands.
const struct MapCase {
  const char* szName;
  SetSpec set;
  AttributeIndexLayout layout;
} kMaps[] = {
    {"OneLevel", {"CC", kGeometryPoint, kCoverage, 1, {}, 0, 5, 0}, {0, 40}},
    {"TwoLevel", {"CC", kGeometryPoint, kCoverage, 2, {27, 21}, 2, 15, 0.25f}, {5, 30}},
    {"Meridian", {"CC", kGeometryPoint, kAcrossMeridian, 2, {24, 256}, 0, 9, 0}, {256, 400}},
    {"Tiled", {"CC", kGeometryPoint, kAllRound, 2, {24, 256}, 0, 9, -1}, {256, 400}},
    {"AllRound", {"CC", kGeometryPoint, kPolarCap, 2, {27, 21}, 2, 11, 0.25f}, {5, 30}},
    {"AllButAGap", {"CC", kGeometryPoint, kAllButAGap, 1, {}, 0, 10, 0}, {0, 40}},
    {"ToThePole", {"CC", kGeometryPoint, kToThePole, 2, {27, 21}, 2, 11, 0.25f}, {5, 30}},
    {"Parallel", {"CC", kGeometryPoint, kParallel, 2, {27, 21}, 0, 10, 0}, {5, 30}},
    {"ParallelAcrossMeridian",
     {"CC", kGeometryPoint, kParallelAcrossMeridian, 2, {24, 256}, 0, 9, 0},
     {256, 400}},
    {"OneMeridian", {"CC", kGeometryPoint, kOneMeridian, 1, {}, 0, 10, 0.25f}, {0, 40}},
    {"OnePoint", {"CC", kGeometryPoint, kOnePoint, 1, {}, 0, 4, 0}, {0, 40}},
    {"TiledPolarCap", {"CC", kGeometryPoint, kSouthPolarCap, 2, {24, 256}, 0, 9, -1}, {256, 400}},
};
// ExpectTheFeaturesIn picks from these with m_random() % 3, so the divisor has to follow the
// number of entries.
const Pattern kOneKeyPatterns[] = {{"1", {1}}, {"2", {2}}, {"7", {7}}};
// The second test parameter is an index into this array; the testing::Range(0, 4) of the
// instantiation has to follow its length.
const CacheSizes kCaches[] = {kNoCaches, {0, 20, 10, 10}, kTinyCaches, kLargeCaches};

bool Has(const Feature& feature, uint32_t nKey) {
  return std::count(feature.m_vCodes.begin(), feature.m_vCodes.end(), nKey) != 0;
}

// No keys means no filter, so every feature passes; otherwise one of the keys is enough.
bool IsFiled(const Feature& feature, const Indexes& vKeys) {
  return vKeys.empty() ||
         std::any_of(vKeys.begin(), vKeys.end(), [&](uint32_t nKey) { return Has(feature, nKey); });
}

Ids Sorted(Ids vIds) {
  std::sort(vIds.begin(), vIds.end());
  return vIds;
}

// Takes 64-bit sums such as an edge plus a reach and clamps them before they are narrowed. An x
// beyond kMaxX becomes kMaxX; it does not come in again from the other side.
BinPoint OnTheGlobe(int64_t nX, int64_t nY) {
  return {static_cast<int32_t>(std::clamp<int64_t>(nX, -kMaxX, kMaxX)),
          static_cast<int32_t>(std::clamp<int64_t>(nY, -kMaxY, kMaxY))};
}

// Clamps the two corners separately and does not reorder them, so a box whose west is greater than
// its east still crosses the meridian.
BinRectangle OnTheGlobe(int64_t nWest, int64_t nSouth, int64_t nEast, int64_t nNorth) {
  return {OnTheGlobe(nWest, nSouth), OnTheGlobe(nEast, nNorth)};
}

// The distance test of the point iterator, the shorter way round the earth: the spatial index
// reaches half the hull's width.
bool IsInCorridor(const BinBandHull& hull, const BinPoint& point) {
  BinPoint ptNearest;
  // Tries the point where it is and one full turn to either side, since DistToSegment is given
  // plain coordinates. A point at x = -kMaxX + 100 is also tried at kMaxX + 100, next to a hull
  // that ends just before the meridian.
  for (const int64_t nTurn : {-2 * int64_t{kMaxX}, int64_t{0}, 2 * int64_t{kMaxX}}) {
    const BinPoint turned(static_cast<int32_t>(point.m_nX + nTurn), point.m_nY);
    // Starts at the second point, so a hull of fewer than two points has no segment and holds
    // nothing.
    for (size_t i = 1; i < hull.m_vPoints.size(); ++i) {
      const BinSegment segment(hull.m_vPoints[i - 1], hull.m_vPoints[i]);
      // With an m_dHalfWidth of 5000 a point counts up to a distance of 2500, the limit included.
      if (segment.DistToSegment(turned, ptNearest) <= hull.m_dHalfWidth / 2) return true;
    }
  }
  return false;
}

// Both ends of a range belong to it. The ranges may overlap or come in any order, as each is tried
// until one fits.
bool Holds(const KeyRanges& vRanges, SpatialKey nKey) {
  return std::any_of(vRanges.begin(), vRanges.end(), [nKey](const SpatialKeyRange& range) {
    return range.first <= nKey && nKey <= range.last;
  });
}

// The parameter is a pair of indexes, into kMaps and into kCaches. Each test gets its own map,
// dataset and generator, so no state passes from one test to the next.
class Searchers : public testing::TestWithParam<std::tuple<int, int>> {
 protected:
  void SetUp() override {
    RegisterShapeEncodings(m_data);
    // A fatal failure in SetUp keeps googletest from running the test's body, so the tests can
    // rely on an open dataset.
    ASSERT_EQ(m_data.Open(m_map.File()), VESK_OK);
  }

  // Sets what all kinds of query share; the caller adds the shape. m_bScanAll is derived from the
  // kind here, so a test that changes m_eKind later has to set both.
  QueryParam MakeQuery(QueryKind eKind, const char* szPattern = "") {
    QueryParam query;
    query.m_eKind = eKind;
    query.m_type = "CC";
    query.m_bScanAll = eKind == QueryKind::kAll;
    query.m_nAttrKey = m_data.Reader().GetAttrId("CC", "Code");
    query.m_strPattern = szPattern;
    return query;
  }

  // Goes past Query straight to the generator, for set 1 of the reader. The result is null for a
  // query that the set cannot answer, and the searcher works on m_data's reader, so it must be
  // gone before the fixture is.
  std::unique_ptr<SpatialSearcher> Create(const QueryParam& query) {
    VeskReaderImpl& reader = m_data.Reader().Impl();
    return SearcherGenerator::CreateSearcher(&reader, *reader.UseSet(1).m_pSet, query);
  }

  // Reads each hit, as an iterator would, which disturbs the reader's caches and buffers.
  std::vector<Hit> Drain(const QueryParam& query) {
    // The searcher is used without a null check, so Drain is only for queries that Create accepts.
    const auto pSearcher = Create(query);
    // A scan of everything is advanced by a function of its own, and the flag in the query decides
    // which one is called.
    const auto next = [&] {
      return query.m_bScanAll ? pSearcher->NextScanAll() : pSearcher->Next();
    };
    int nKey = 0;
    // Before the first hit there is no current key, which is reported as -1.
    EXPECT_EQ(pSearcher->GetCurrentAttrKey(nKey), -1);
    std::vector<Hit> vHits;
    for (uint32_t nIndex = next(); nIndex != SpatialSearcher::kEnd; nIndex = next()) {
      m_data.Reader().GetFeatureAttribute({1, nIndex}, query.m_nAttrKey);
      EXPECT_EQ(pSearcher->GetSearchResult()->GetFeatIndex(), nIndex);
      // The position of the key is counted from 0 and is -1 without a pattern; adding one gives 0
      // for no pattern and 1 for the first key, the same numbers that BruteForce writes.
      vHits.emplace_back(pSearcher->GetCurrentAttrKey(nKey) + 1, nIndex);
    }
    // Asking again after the end has to give the end again, not start over or read on.
    EXPECT_EQ(next(), SpatialSearcher::kEnd);
    return vHits;
  }

  // Lists the expected hits in the order a searcher has to yield them: all features of the first
  // key, then those of the second, and within a key in the order of the map. Drain's result is
  // compared without sorting, so this order is part of the test.
  template <class IsWanted>
  std::vector<Hit> BruteForce(const Indexes& vKeys, IsWanted isWanted) const {
    std::vector<Hit> vHits;
    // Without keys the loop runs once, with position 0, and the empty() test below keeps
    // vKeys[nPosition - 1] from being read. With four keys it runs for positions 1 to 4.
    for (size_t nPosition = vKeys.empty() ? 0 : 1; nPosition <= vKeys.size(); ++nPosition) {
      for (const Feature& feature : m_map.Features()) {
        if ((vKeys.empty() || Has(feature, vKeys[nPosition - 1])) && isWanted(feature.m_nKey)) {
          vHits.emplace_back(nPosition, feature.m_id.Index());
        }
      }
    }
    return vHits;
  }

  // Clipping can cut the box into several parts or leave none, so the ranges of all parts are
  // gathered in one list. A box outside the map gives an empty list, in which Holds finds nothing.
  KeyRanges RangesOf(const BinRectangle& box) const {
    KeyRanges vRanges;
    for (const auto& part : ClipToKeyBox(m_map.Keys(), box)) m_map.Keys().QueryKeys(part, vRanges);
    return vRanges;
  }

  // Collects every result of a search by distance, as pairs of distance and index. nMaxHits does
  // not cap the list: the tests expect all features within the radius even with nMaxHits at 1, and
  // none at 0.
  std::vector<Hit> Nearest(const BinPoint& center, double dRadius, uint32_t nMaxHits,
                           const char* szPattern) {
    ResultSet results;
    m_data.Reader().Query(results, "CC", center, 0, false, dRadius, nMaxHits, "Code", szPattern,
                          "");
    std::vector<Hit> vHits;
    while (results.Next(false)) {
      const SearchResult& result = *results.GetSearchResult();
      vHits.emplace_back(result.GetFeatDistance(), result.GetFeatIndex());
    }
    return vHits;
  }

  // A feature appears once here however many of the keys it has, unlike in BruteForce, where it
  // appears once for each position.
  std::vector<Hit> NearestByBruteForce(const BinPoint& center, double dRadius,
                                       const Indexes& vKeys) const {
    std::vector<Hit> vHits;
    for (const Feature& feature : m_map.Features()) {
      // The distance is cut to a whole number before it meets the radius, so a feature at 4000.7
      // still counts within 4000.
      const auto nDistance = static_cast<uint64_t>(BinSegment(center, feature.m_point).EarthDist());
      const auto isFiled = [&](uint32_t nKey) { return Has(feature, nKey); };
      if (nDistance <= dRadius && std::any_of(vKeys.begin(), vKeys.end(), isFiled)) {
        vHits.emplace_back(nDistance, feature.m_id.Index());
      }
    }
    // Orders by distance and then by index, so a search has to return features at equal distances
    // with the lower index first.
    std::sort(vHits.begin(), vHits.end());
    return vHits;
  }

  // Asks for the shape twice, once without an attribute and once with a random key, and wants
  // exactly the features that isInShape accepts. The assertions only leave this function, so
  // callers wrap it in ASSERT_NO_FATAL_FAILURE to stop at the first shape that fails.
  template <class Shape, class IsInShape>
  void ExpectTheFeaturesIn(const Shape& shape, IsInShape isInShape) {
    for (const Pattern& pattern : {Pattern{nullptr, {}}, kOneKeyPatterns[m_random() % 3]}) {
      Ids vExpected;
      for (const Feature& feature : m_map.Features()) {
        if (isInShape(feature.m_point) && IsFiled(feature, pattern.vKeys)) {
          vExpected.push_back(feature.m_id);
        }
      }
      ResultSet results;
      const char* szAttribute = pattern.szText ? "Code" : nullptr;
      ASSERT_EQ(m_data.Reader().Query(results, "CC", shape, szAttribute, pattern.szText, ""),
                VESK_OK);
      // Only the found ids are sorted. The expected ones are in the order of m_map.Features(),
      // which therefore has to be ascending by id.
      const Ids vFound = Sorted(RemainingHits(results));
      ASSERT_EQ(vFound, vExpected) << vFound.size() << " of " << vExpected.size() << " found, "
                                   << (pattern.szText ? pattern.szText : "no pattern");
    }
  }

  // Compares with the lines through the edges. For kParallel, whose two latitudes are equal, any
  // point with y = 59000000 is on an edge, whatever its x.
  bool IsOnAnEdge(const BinPoint& point) const {
    const BinRectangle& box = m_case.set.m_coverage;
    return point.m_nX == box.m_ptMin.m_nX || point.m_nX == box.m_ptMax.m_nX ||
           point.m_nY == box.m_ptMin.m_nY || point.m_nY == box.m_ptMax.m_nY;
  }

  // Has to be declared before m_map, which is initialised from it.
  const MapCase& m_case = kMaps[std::get<0>(GetParam())];
  const PointMap m_map{m_case.set, m_case.layout, 700};
  TestDataset m_data{kCaches[std::get<1>(GetParam())]};
  // Seeded with the index of the caches, so a failure can be repeated, while the same map is asked
  // different questions under each choice of caches.
  std::mt19937 m_random{static_cast<uint32_t>(std::get<1>(GetParam()))};
};

// Pairs each map with each choice of caches and names the pair after both, from OneLevel0 to
// TiledPolarCap3.
INSTANTIATE_TEST_SUITE_P(MapsAndCaches, Searchers,
                         testing::Combine(testing::Range(0, static_cast<int>(std::size(kMaps))),
                                          testing::Range(0, 4)),
                         [](const auto& info) {
                           return kMaps[std::get<0>(info.param)].szName +
                                  std::to_string(std::get<1>(info.param));
                         });

TEST_P(Searchers, YieldEachFeatureOfTheShapesKeysOnce) {
  EXPECT_EQ(Drain(MakeQuery(QueryKind::kAll)), BruteForce({}, [](SpatialKey) { return true; }));
  for (int i = 0; i < 20; ++i) {
    QueryParam query = MakeQuery(QueryKind::kRectangle);
    query.m_box = m_map.RandomBox(m_random);
    // Every fourth box is stretched round the whole earth, from -kMaxX to kMaxX, and keeps only
    // its random latitudes.
    if (i % 4 == 0) query.m_box.m_ptMin.m_nX = -(query.m_box.m_ptMax.m_nX = BinPoint::kMaxX);
    const KeyRanges vRanges = RangesOf(query.m_box);
    std::vector<Hit> vHits = Drain(query);
    // A coverage that wraps, or has no width, cuts the box in two, and each part yields its own.
    if (m_case.set.m_coverage.m_ptMin.m_nX >= m_case.set.m_coverage.m_ptMax.m_nX) {
      std::sort(vHits.begin(), vHits.end());
    }
    // The expectation comes from key ranges, not from points in the box: at this level a searcher
    // also yields features beside the box whose keys fall into its ranges.
    ASSERT_EQ(vHits, BruteForce({}, [&](SpatialKey nKey) { return Holds(vRanges, nKey); }));
  }
}

TEST_P(Searchers, FindAFeatureFromAShapeWithoutArea) {
  for (size_t i = 0; i < m_map.Features().size(); i += 29) {
    const Feature& feature = m_map.Features()[i];
    for (const QueryKind eKind : {QueryKind::kContainsPoint, QueryKind::kRectangle}) {
      QueryParam query = MakeQuery(eKind);
      // One point serves as the contained point and as both corners of the rectangle, so the same
      // query fits either kind.
      query.m_containedPoint = query.m_box.m_ptMin = query.m_box.m_ptMax = feature.m_point;
      const std::vector<Hit> vHits = Drain(query);
      // Neighbours that share the key ranges may be among the hits, so the feature's own hit is
      // counted: it has to be there, and not twice.
      EXPECT_EQ(std::count(vHits.begin(), vHits.end(), Hit(0, feature.m_id.Index())), 1);
    }
  }
}

// A feature on an edge of the coverage is inside it, also when the coverage wraps round the earth
// or has no area, and also for a query that only touches the coverage.
TEST_P(Searchers, FindTheFeaturesOfRectanglesUpToTheEdgesOfTheCoverage) {
  const BinRectangle& coverage = m_case.set.m_coverage;
  constexpr int64_t kReach = 300000;
  // How far a box reaches to the lower and upper side of an edge. At the west edge {kReach, 0}
  // comes from outside and just touches the coverage; at the east edge the same pair lies inside
  // it. {0, 0} is a strip without width on the edge itself.
  const struct {
    int64_t nBelow;
    int64_t nAbove;
  } aAboutEdge[] = {{kReach, 0}, {0, 0}, {0, kReach}, {kReach, kReach}};
  std::vector<BinRectangle> vBoxes = {kWorld,
                                      {178500000, -kMaxY, 179500000, kMaxY},
                                      {-179500000, -kMaxY, -178100000, kMaxY},
                                      {179000000, -kMaxY, kMaxX, kMaxY},
                                      {-kMaxX, -kMaxY, -179000000, kMaxY}};
  // Two spans, two axes, two edges and four reaches add 32 boxes to the five above.
  for (const bool bWholeSpan : {false, true}) {
    for (const int nAxis : {0, 1}) {
      const int32_t anEdges[] = {nAxis == 0 ? coverage.m_ptMin.m_nX : coverage.m_ptMin.m_nY,
                                 nAxis == 0 ? coverage.m_ptMax.m_nX : coverage.m_ptMax.m_nY};
      for (const int32_t nEdge : anEdges) {
        for (const auto& about : aAboutEdge) {
          const BinRectangle random = m_map.RandomBox(m_random);
          const BinRectangle span = bWholeSpan ? kWorld : random;
          vBoxes.push_back(nAxis == 0 ? OnTheGlobe(nEdge - about.nBelow, span.m_ptMin.m_nY,
                                                   nEdge + about.nAbove, span.m_ptMax.m_nY)
                                      : OnTheGlobe(span.m_ptMin.m_nX, nEdge - about.nBelow,
                                                   span.m_ptMax.m_nX, nEdge + about.nAbove));
        }
      }
    }
  }
  for (int nCorner = 0; nCorner < BinRectangle::kCornerCount; ++nCorner) {
    const BinPoint corner = coverage.CornerPoint(nCorner);
    vBoxes.emplace_back(corner, corner);
  }
  // Queries single points on the edges, where a box has neither width nor height.
  for (size_t i = 0; i < m_map.Features().size(); i += 3) {
    const BinPoint& point = m_map.Features()[i].m_point;
    if (IsOnAnEdge(point)) vBoxes.emplace_back(point, point);
  }

  for (const BinRectangle& box : vBoxes) {
    ASSERT_NO_FATAL_FAILURE(
        ExpectTheFeaturesIn(box, [&](const BinPoint& point) { return box.Contains(point); }));
  }
}

TEST_P(Searchers, FindTheFeaturesOfCorridorsAlongAndAcrossTheEdgesOfTheCoverage) {
  const BinRectangle& coverage = m_case.set.m_coverage;
  for (int i = 0; i < 24; ++i) {
    // Along the south, north, west or east edge in the first half, across it in the second; on the
    // edge or a little to either side of it.
    const bool bOnParallel = i % 4 < 2;
    // Even i takes the south or west edge and odd i the north or east one, so four successive i
    // cover all four edges.
    const BinPoint& corner = i % 2 ? coverage.m_ptMax : coverage.m_ptMin;
    // Gives -3000, 0 or 3000. The cast comes before the subtraction because the generator's
    // numbers are unsigned and could not go below zero.
    const int64_t nAside = static_cast<int64_t>(m_random() % 3) * 3000 - 3000;
    const int64_t nLength = static_cast<int64_t>(m_random() % 400000) - 200000;
    const BinPoint start = m_map.RandomPoint(m_random);
    const BinPoint from = bOnParallel ? OnTheGlobe(start.m_nX, corner.m_nY + nAside)
                                      : OnTheGlobe(corner.m_nX + nAside, start.m_nY);
    // For i = 0 the hull starts on the south edge and runs along x, which follows the edge. For i
    // = 12 it starts on the same edge, but the comparison turns false and it runs along y, across
    // the edge.
    const bool bAlongX = bOnParallel == (i < 12);
    const BinPoint to = bAlongX ? OnTheGlobe(from.m_nX + nLength, from.m_nY)
                                : OnTheGlobe(from.m_nX, from.m_nY + nLength);
    const BinBandHull hull{1000.0 + m_random() % 20000, {from, to}};
    ASSERT_NO_FATAL_FAILURE(ExpectTheFeaturesIn(
        hull, [&](const BinPoint& point) { return IsInCorridor(hull, point); }));
  }
}

TEST_P(Searchers, TellTheKeysAndAddressesOfFeatures) {
  const auto pSearcher = Create(MakeQuery(QueryKind::kAll));
  // The cast is unchecked and relies on the generator choosing a SpatialIndexSearcher for a scan
  // without a pattern.
  const auto& searcher = static_cast<const SpatialIndexSearcher&>(*pSearcher);
  const Feature& feature = m_map.Features()[300];
  EXPECT_EQ(searcher.GetFeatKey(feature.m_id.Index()), feature.m_nKey);
  EXPECT_EQ(searcher.GetFeatAddress(feature.m_id.Index()),
            m_data.Reader().Impl().GetEncodedFeature(feature.m_id).m_nAddress);
  // An index far beyond the features of the map is answered with "no key" and address 0, not with
  // a failure.
  EXPECT_EQ(searcher.GetFeatKey(100000), kNoSpatialKey);
  EXPECT_EQ(searcher.GetFeatAddress(100000), 0u);
  // No hit has been fetched yet, and the distance is then 2 to the power of 64, one more than the
  // largest uint64_t.
  EXPECT_EQ(searcher.GetSearchResult()->GetFeatDistance(), 0x1p64);
}

TEST_P(Searchers, YieldThePostingsOfEachPatternKeyInTheShape) {
  // Fifteen rounds take each of the five patterns three times, with new shapes each time.
  for (int i = 0; i < 15; ++i) {
    const Pattern& pattern = kPatterns[i % std::size(kPatterns)];
    // Takes the query by value, so the kind set for one call does not leak into the next. The kind
    // and m_bScanAll are changed together, as Drain chooses its function by the flag.
    const auto expectHits = [&](QueryParam query, QueryKind eKind, auto isWanted) {
      query.m_eKind = eKind;
      query.m_bScanAll = eKind == QueryKind::kAll;
      EXPECT_EQ(Drain(query), BruteForce(pattern.vKeys, isWanted))
          << static_cast<int>(eKind) << ' ' << pattern.szText;
    };
    QueryParam query = MakeQuery(QueryKind::kAll, pattern.szText);
    query.m_box = query.m_secondBox = m_map.RandomBox(m_random);
    query.m_thirdBox = m_map.RandomBox(m_random);
    query.m_bandHull = {5000, {m_map.RandomPoint(m_random), m_map.RandomPoint(m_random)}};
    const KeyRanges vBox = RangesOf(query.m_box), vThird = RangesOf(query.m_thirdBox);
    const KeyRanges vHull = KeysOfCorridor(m_map.Keys(), query.m_bandHull);

    expectHits(query, QueryKind::kAll, [](SpatialKey) { return true; });
    expectHits(query, QueryKind::kRectangle, [&](SpatialKey n) { return Holds(vBox, n); });
    expectHits(query, QueryKind::kBandHull, [&](SpatialKey n) { return Holds(vHull, n); });
    // The first two boxes are the same here, and a feature is wanted if its key is in either that
    // box or the third one, but not in both.
    expectHits(query, QueryKind::kTwinBox,
               [&](SpatialKey n) { return Holds(vBox, n) != Holds(vThird, n); });
  }
}

TEST_P(Searchers, YieldNothingForShapesWithoutKeys) {
  for (const char* szPattern : {"", "1"}) {
    QueryParam query = MakeQuery(QueryKind::kRectangle, szPattern);
    // This box at the equator is outside the coverage of every entry of kMaps; a map added there
    // has to keep clear of it.
    query.m_box = {0, 0, 1000, 1000};
    EXPECT_TRUE(Drain(query).empty());
    // MakeQuery leaves the hull without points, so there is no corridor to search.
    EXPECT_TRUE(Drain(MakeQuery(QueryKind::kBandHull, szPattern)).empty());
  }
}

TEST_P(Searchers, AreRefusedForQueriesThatTheSetCannotAnswer) {
  // Other tests show the accepted forms: kContainsPoint without a pattern, kNearPoint and kTwinBox
  // with one.
  EXPECT_EQ(Create(MakeQuery(QueryKind::kContainsPoint, "1")), nullptr);
  EXPECT_EQ(Create(MakeQuery(QueryKind::kNearPoint)), nullptr);
  EXPECT_EQ(Create(MakeQuery(QueryKind::kTwinBox)), nullptr);
  EXPECT_EQ(Create(MakeQuery(QueryKind::kUnbound)), nullptr);
  QueryParam query = MakeQuery(QueryKind::kAll, "1");
  // A pattern also needs an attribute it can be looked up in, which none of these three is.
  for (const int nKey : {-1, 100, m_data.Reader().GetAttrId("CC", "ShapePoint")}) {
    query.m_nAttrKey = nKey;
    EXPECT_EQ(Create(query), nullptr);
  }
}

TEST_P(Searchers, FindTheNearestFeaturesAsBruteForceDoes) {
  // The radii are in metres. 0 leaves only features whose distance is cut to 0, and 1e9 is more
  // than the way round the earth, so it takes in the whole map.
  const double adRadii[] = {0, 4000, 20000, 70000, 150000, 1e9};
  size_t nFound = 0;
  // Five patterns and six radii have no common factor, so thirty rounds meet each combination
  // once.
  for (int i = 0; i < 30; ++i) {
    const Pattern& pattern = kPatterns[i % std::size(kPatterns)];
    const double dRadius = adRadii[i % std::size(adRadii)];
    const BinRectangle box = m_map.RandomBox(m_random);
    const BinPoint aCenters[] = {m_map.RandomPoint(m_random),
                                 m_map.Features()[m_random() % 700].m_point, box.m_ptMin};
    const BinPoint center = aCenters[m_random() % 3];
    const std::vector<Hit> vHits = Nearest(center, dRadius, 1 + m_random() % 12, pattern.szText);
    ASSERT_EQ(vHits, NearestByBruteForce(center, dRadius, pattern.vKeys))
        << center.m_nX << ' ' << center.m_nY << ' ' << dRadius << ' ' << pattern.szText;
    nFound += vHits.size();
  }
  // Two empty lists would also be equal, so the sum makes sure that the rounds really found
  // something.
  EXPECT_GT(nFound, 500u);
  EXPECT_TRUE(Nearest(m_map.RandomPoint(m_random), 1e9, 0, "1").empty());
}

TEST_P(Searchers, FindTheNearestFeaturesFromOutsideTheMap) {
  const BinRectangle& box = m_case.set.m_coverage;
  // The sums are passed on without OnTheGlobe. For kAllRound the second centre has x = 181400000,
  // beyond the 180th meridian.
  for (const BinPoint& center : {BinPoint(box.m_ptMin.m_nX - 300000, box.m_ptMin.m_nY + 500000),
                                 BinPoint(box.m_ptMax.m_nX + 1400000, box.m_ptMax.m_nY + 200000),
                                 box.m_ptMax, BinPoint(-70000000, 89000000)}) {
    for (const double dRadius : {150000.0, 1e9}) {
      EXPECT_EQ(Nearest(center, dRadius, 10, "3"), NearestByBruteForce(center, dRadius, {3}));
    }
  }
}

TEST_P(Searchers, FindTheNearestFeaturesAcrossThe180thMeridian) {
  const BinPoint aCenters[] = {
      {-179793467, -30669898}, {179900000, -25000000}, {-180000000, -12000000},
      {180000000, -39000000},  {179250000, -20000000}, {-179990000, 60000000},
      {179990000, 88500000},   {0, 89900000},          {-38712249, -87597000}};
  for (const BinPoint& center : aCenters) {
    for (const double dRadius : {200000.0, 1500000.0, 1e9}) {
      for (const Pattern& pattern : {kPatterns[0], kPatterns[2]}) {
        EXPECT_EQ(Nearest(center, dRadius, 1 + m_random() % 12, pattern.szText),
                  NearestByBruteForce(center, dRadius, pattern.vKeys))
            << center.m_nX << ' ' << center.m_nY << ' ' << dRadius << ' ' << pattern.szText;
      }
    }
  }
}

// Few results a step leave much of the search to the sweep of what is left in reach.
TEST_P(Searchers, FindTheNearestFeaturesWithFewResultsAStep) {
  // Two random centres, then up to four features on an edge of the coverage, so there are never
  // more than six.
  std::vector<BinPoint> vCenters = {m_map.RandomPoint(m_random), m_map.RandomPoint(m_random)};
  for (size_t i = 0; i < m_map.Features().size() && vCenters.size() < 6; i += 5) {
    if (IsOnAnEdge(m_map.Features()[i].m_point)) vCenters.push_back(m_map.Features()[i].m_point);
  }
  for (const BinPoint& center : vCenters) {
    for (const uint32_t nMaxHits : {1u, 3u}) {
      for (const double dRadius : {30000.0, 1000000.0}) {
        for (const Pattern& pattern : {kPatterns[0], kPatterns[2]}) {
          const std::vector<Hit> vHits = Nearest(center, dRadius, nMaxHits, pattern.szText);
          const std::vector<Hit> vExpected = NearestByBruteForce(center, dRadius, pattern.vKeys);
          ASSERT_EQ(vHits, vExpected)
              << vHits.size() << " of " << vExpected.size() << " found from " << center.m_nX << ' '
              << center.m_nY << ", " << dRadius << " m, " << nMaxHits << " a step, "
              << pattern.szText;
        }
      }
    }
  }
}

TEST_P(Searchers, StartANearestSearchAgainAfterReset) {
  QueryParam query = MakeQuery(QueryKind::kNearPoint, "2");
  query.m_near = {m_map.RandomPoint(m_random), 0, 10, 1000000, false};
  const auto pSearcher = Create(query);
  const uint32_t nNearest = pSearcher->Next();
  // The second hit has to differ from the first, which shows that the search had moved on and
  // Reset has something to undo.
  EXPECT_NE(pSearcher->Next(), nNearest);
  pSearcher->Reset();
  EXPECT_EQ(pSearcher->Next(), nNearest);
}

}  // namespace
}  // namespace test
