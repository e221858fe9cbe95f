// The two encodings in which roads share their end points.
#include <gtest/gtest.h>

#include "plugin/geometry_attr/polyline_std_impl.h"
#include "plugin/geometry_attr/polyline_v2_impl.h"
#include "plugin/geometry_attr/polyline_v5_impl.h"
#include "plugin/rf_attr/route_attr_ex_impl.h"
#include "plugin/rf_attr/route_attr_impl.h"
#include "shape_checks.h"
#include "support/engine/shape_sets.h"
#include "support/plugin/route_writer.h"

namespace test {
namespace {

constexpr BinRectangle kCoverage(-123000000, 37000000, -122000000, 38000000);
// The attribute indexes follow the order in which the constructor of RoadMap adds the attributes.
constexpr int kShape = 0;
constexpr int kRoutes = 1;

// Offsets are in millionths of a degree from the centre of kCoverage.
BinPoint At(int32_t nEast, int32_t nNorth) { return {-122500000 + nEast, 37500000 + nNorth}; }

// Roads in two feature sets, one for each form of route attributes. A test adds roads, links them
// and encodes their shapes, and may damage the result of each step before the next.
class RoadMap {
 public:
  RoadMap() {
    for (SetWriter*& pSet : m_apSets) {
      SetSpec options{"Road", kGeometryPolyline, kCoverage};
      options.m_fMarginFactor = 0.25;
      pSet = &m_map.AddSet(options);
      pSet->AddAttribute({"ShapeLine", ""});
      pSet->AddAttribute({"RA", ""});
    }
  }

  void Add(Points vPoints, uint32_t nLength, int nSet = 0, bool bKeyed = true) {
    SetWriter& set = *m_apSets[nSet];
    // The bounds have to be taken here, before the points are moved into the list.
    const uint32_t nFeature = bKeyed ? set.AddFeature(BoundsOf(vPoints)) : set.AddKeylessFeature();
    m_vRoads.push_back({&set, nFeature, std::move(vPoints), nLength});
  }

  // Hands over the roads of both sets, because a point that a road leaves out may be stored by a
  // road in the other set.
  template <class Plugin>
  void Encode(int nSet) {
    const SetWriter& set = *m_apSets[nSet];
    const auto encode =
        std::is_same_v<Plugin, PolylineV5Impl> ? EncodePolylinesV5 : EncodePolylinesV2;
    SetShapes<Plugin>(nSet, encode(set, m_vRoads));
  }

  template <class Plugin>
  void LinkAndEncode() {
    // The encoders work from the links, so all roads are linked before either set is encoded. A
    // test that sets links by hand calls Encode itself.
    LinkRoads(m_vRoads);
    Encode<Plugin>(0);
    Encode<Plugin>(1);
  }

  template <class Plugin>
  void SetShapes(int nSet, EncodedShapes shapes) {
    // Plugin, common data and records change together, so a test can put another encoding in place
    // of the one it encoded before.
    m_apSets[nSet]->Attribute(kShape) = AttributeOf<Plugin>("ShapeLine", shapes.m_commonData);
    m_avRecords[nSet] = std::move(shapes.m_vRecords);
  }

  // Links reach the map only here. A change to m_aNext after encoding therefore damages the route
  // attributes and leaves the shapes as they were.
  void Open() {
    for (const int nSet : {0, 1}) Write(*m_apSets[nSet], m_avRecords[nSet]);
    m_data.Register<PolylineStdImpl>();
    m_data.Register<PolylineV2Impl>();
    m_data.Register<PolylineV5Impl>();
    m_data.Register<RouteAttrImpl>();
    m_data.Register<RouteAttrExImpl>();
    ASSERT_EQ(m_data.Open(m_map), VESK_OK);
  }

  VeskReader& Reader() { return m_data.Reader(); }

  template <class Value = AttrPolyline>
  const Value* Shape(size_t nRoad) {
    return Reader().GetAttribute<Value>(m_vRoads[nRoad].Id(), "ShapeLine");
  }

  // Empty when the shape or one of its ends cannot be read.
  Points PointsOf(size_t nRoad) {
    const AttrPolyline* pShape = Shape(nRoad);
    return pShape ? AllPointsOf(*pShape) : Points();
  }

  void ExpectAllShapes() {
    for (size_t i = m_vRoads.size(); i-- > 0;) {
      SCOPED_TRACE(i);
      const AttrPolyline* pShape = Shape(i);
      ASSERT_NE(pShape, nullptr);
      ExpectLine(*pShape, m_vRoads[i].m_vPoints);
      CheckStoredValue(Reader(), m_vRoads[i].Id(), "ShapeLine");
    }
  }

  std::vector<RoadShape> m_vRoads;
  FeatureId m_withoutRoutes;

 private:
  void Write(SetWriter& set, const std::vector<BitWriter>& vShapes) {
    std::vector<RoadRoute> vRoutes;
    // Picks the roads of this set in the order in which they were added. Entry i of the routes,
    // shape i and feature i then belong together, so a list of shapes put in by a test needs one
    // record for each road of the set.
    for (const RoadShape& road : m_vRoads) {
      if (road.m_pSet != &set) continue;
      RoadRoute& route = vRoutes.emplace_back(RoadRoute{road.Id(), road.m_nLength});
      route.m_aEnds = {RouteEnd{road.m_aNext[0]}, RouteEnd{road.m_aNext[1]}};
    }
    const RouteWriter routes(&set == m_apSets[0] ? RouteForm::kCompressed : RouteForm::kPlain,
                             vRoutes);
    set.Attribute(kRoutes) = routes.Attribute();
    for (uint32_t i = 0; i < vRoutes.size(); ++i) {
      set.Put(i, kShape, vShapes[i]);
      if (set.Id(i) != m_withoutRoutes) set.Put(i, kRoutes, routes.Record(vRoutes[i]));
    }
  }

  MapWriter m_map;
  SetWriter* m_apSets[2] = {};
  std::vector<BitWriter> m_avRecords[2];
  TestDataset m_data;
};

template <class Plugin>
class RoadShapes : public testing::Test {
 protected:
  // Three roads from one junction, of which the last is the shortest and is in the second set.
  void AddFork() {
    // All three meet at At(0, 0). The shortest road stores the shared point, so roads 0 and 1 have
    // to follow the route links to road 2 to find it.
    m_map.Add({At(0, 0), At(3000, 0)}, 300);
    m_map.Add({At(0, 2000), At(10, 1000), At(0, 0)}, 200);
    m_map.Add({At(-1000, 0), At(0, 0)}, 100, 1);
    m_map.LinkAndEncode<Plugin>();
  }

  RoadMap m_map;
};

using SharingEncodings = testing::Types<PolylineV5Impl, PolylineV2Impl>;
// The empty last argument stands for the optional name generator, which some compilers warn about
// when it is left out.
TYPED_TEST_SUITE(RoadShapes, SharingEncodings, );

TYPED_TEST(RoadShapes, OfEveryBlockShapeJoinUpAcrossSets) {
  RoadMap& map = this->m_map;
  const uint32_t anPoints[] = {2, 3, 11, 12, 21, 22, 23, 41, 42, 75};
  std::minstd_rand random(1);
  for (int32_t i = 0; i < 50; ++i) {
    // Each corner of a grid of 5 by 5 gets a road to the east and one to the north. For i = 23 the
    // corner is (2000, 4000), and the road goes north to (2000, 6000) with 12 points.
    const int32_t nEast = i / 2 % 5 * 2000;
    const int32_t nNorth = i / 10 * 2000;
    BinPoint from = At(nEast, nNorth);
    BinPoint to = i % 2 == 0 ? At(nEast + 2000, nNorth) : At(nEast, nNorth + 2000);
    if (random() % 2 == 0) std::swap(from, to);
    map.Add(WindingLine(from, to, anPoints[i % 10]), 200 + random() % 3, random() % 2);
  }
  // Starts and ends at the same corner of the grid, so both of its ends belong to one junction.
  map.Add(WindingLine(At(2000, 2000), At(2000, 2000), 5), 50);
  map.Add({At(-70000, 90000), At(-70100, 90000)}, 10, 1, /*bKeyed=*/false);
  map.LinkAndEncode<TypeParam>();
  map.Open();
  map.ExpectAllShapes();
}

TYPED_TEST(RoadShapes, AreFoundByAQuery) {
  this->AddFork();
  RoadMap& map = this->m_map;
  map.Open();
  // The box covers a middle piece of road 0 alone. Both ends of that road are outside, and the one
  // at the junction is stored by road 2 in the other set.
  const BinRectangle box(At(1000, -50), At(1100, 50));
  EXPECT_EQ(RemainingHits(QueryBox(map.Reader(), FeatType("Road"), box)),
            Ids{map.m_vRoads[0].Id()});
  EXPECT_EQ(ToKivText(*map.Shape(0)), "37.5,-122.5,37.5,-122.497");
}

TYPED_TEST(RoadShapes, LackTheEndThatARingWithoutItsOwnerLeadsTo) {
  for (const bool bCloses : {false, true}) {
    RoadMap map;
    map.Add({At(0, 0), At(3000, 0)}, 300);
    map.Add({At(0, 0), At(0, 2000)}, 200);
    map.Add({At(0, 0), At(-1000, 0)}, 100);
    map.LinkAndEncode<TypeParam>();
    // Road 2 stores the shared point, but the search from road 0 no longer gets there: road 1
    // leads either back to road 0, which closes the ring, or to itself for ever. The search has to
    // end in both cases.
    map.m_vRoads[1].m_aNext[0] = {map.m_vRoads[bCloses ? 0 : 1].Id(), 0};
    map.Open();
    EXPECT_EQ(map.PointsOf(0), Points());
    EXPECT_EQ(map.PointsOf(2), map.m_vRoads[2].m_vPoints);
  }
}

TYPED_TEST(RoadShapes, FindTheOwnerOnARingThatBreaksOffBehindIt) {
  this->AddFork();
  RoadMap& map = this->m_map;
  // Damages the link that leads on from the owner. The others reach road 2 before they would need
  // it, so nothing is lost.
  map.m_vRoads[2].m_aNext[1] = {FeatureId(77, 0), 0};
  map.Open();
  map.ExpectAllShapes();
}

TYPED_TEST(RoadShapes, LackAnEndWithoutRouteAttributes) {
  this->AddFork();
  RoadMap& map = this->m_map;
  map.m_withoutRoutes = map.m_vRoads[1].Id();
  map.Open();
  ASSERT_NE(map.Shape(1), nullptr);
  // The first point is a dead end, which the road stores itself. Only the shared end needs the
  // routes, so the middle point can still be read as well.
  EXPECT_EQ(map.Shape(1)->GetFirstPoint(), At(0, 2000));
  EXPECT_EQ(map.Shape(1)->GetLastPoint(), BinPoint());
  EXPECT_EQ(CopyOf(map.Shape(1)->GetPoints(1, 1), 1), Points{At(10, 1000)});
  EXPECT_EQ(map.PointsOf(1), Points());
}

TYPED_TEST(RoadShapes, LackAnEndWhoseOwnerHasAnotherEncoding) {
  this->AddFork();
  RoadMap& map = this->m_map;
  // Road 2 stored the shared point and now has a standard shape instead. Its (-1, -1) must not
  // turn up as an end of the other roads.
  map.SetShapes<PolylineStdImpl>(1, {{}, {EncodePolylineStd({{-1, -1}, {-1, -1}, {-1, -1}})}});
  map.Open();
  EXPECT_EQ(map.PointsOf(0), Points());
  EXPECT_EQ(map.PointsOf(1), Points());
}

TEST(PolylineV5, FollowsLastPointsDownAWholeStreet) {
  constexpr int32_t kRoads = 3000;
  RoadMap map;
  for (int32_t i = 0; i < kRoads; ++i) {
    // Lengths rise along the street, so each joint is stored by the road before it, as that road's
    // last point. A last point is stored relative to the first, so road 2999, which is read first,
    // depends on road 2998 and so on down to road 0.
    map.Add({At(i * 100, i * 10), At(i * 100 + 100, i * 10 + 10)}, 10 + i);
  }
  map.LinkAndEncode<PolylineV5Impl>();
  map.Open();
  for (int32_t i = kRoads - 1; i >= 0; --i) ASSERT_EQ(map.PointsOf(i), map.m_vRoads[i].m_vPoints);
  // Here true asks for the last point of road 7 and false for the first.
  EXPECT_EQ(map.Shape<PolylineV5>(7)->GetConnectedPoint(true), At(800, 80));
  EXPECT_EQ(map.Shape<PolylineV5>(7)->GetConnectedPoint(false), At(700, 70));
}

TEST(PolylineV5, EndsOnALoopThatStoresOnlyItsLastPoint) {
  RoadMap map;
  map.Add({At(0, 0), At(3000, 0)}, 300);
  map.Add({At(0, 0), At(100, 100), At(0, 0)}, 50);
  map.Add({At(9000, 0), At(9010, 0)}, 1);
  std::vector<RoadShape>& vRoads = map.m_vRoads;
  vRoads[0].m_aNext[0] = {vRoads[1].Id(), 1};
  // Road 2 is the shortest, so this link has road 1 encoded as if its first point were stored
  // elsewhere, and it keeps only its last point.
  vRoads[1].m_aNext[0] = {vRoads[2].Id(), 0};
  map.Encode<PolylineV5Impl>(0);
  map.Encode<PolylineV5Impl>(1);
  // Takes road 2 out of the ring again. The first point of road 1 is now to be found at its own
  // last point, which is itself stored relative to the first. The search must give up instead of
  // going round.
  vRoads[1].m_aNext = {DirectedEdgeId(vRoads[0].Id(), 0), DirectedEdgeId(vRoads[1].Id(), 0)};
  map.Open();
  EXPECT_EQ(map.Shape(0), nullptr);
  EXPECT_EQ(map.Shape(1), nullptr);
}

class PolylineV5ByHand : public testing::Test {
 protected:
  // A road of length 100 with this body.
  const AttrPolyline* Decode(const BitWriter& body) {
    const auto nBits = static_cast<int32_t>(body.BitCount());
    const GroupWriter lengths({nBits, 1});
    const Bytes common = CommonData(lengths);
    PolylineV5Impl plugin;
    CheckCommonData(plugin, common);

    BitWriter record;
    lengths.Write(record, nBits).Append(body);
    // The map stays in the fixture because the returned shape belongs to it. The next Decode
    // replaces the map, so a test must be done with one shape before it asks for another.
    m_pMap = NewMap();
    m_pMap->SetShapes<PolylineV5Impl>(0, {common, {record}});
    m_pMap->Encode<PolylineV5Impl>(1);
    m_pMap->Open();
    return m_pMap->Shape(0);
  }

  Bytes CommonData(const GroupWriter& lengths) const { return CommonData(lengths, m_counts); }
  Bytes CommonData(const GroupWriter& lengths, const GroupWriter& counts) const {
    // These are the largest and the smallest block size. A block gives its size as the distance
    // from the smallest, here 3, and the range of 5 makes that a field of 3 bits.
    BitWriter common = BitWriter().U32(BlockBits() + 2).U32(BlockBits() - 3);
    const Bytes aTables[] = {counts.Table(), m_deltas.Table(), lengths.Table()};
    for (const Bytes& table : aTables) common.U32(static_cast<uint32_t>(table.size()));
    for (const Bytes& table : aTables) common.Append(table);
    return common.Data();
  }

  static std::unique_ptr<RoadMap> NewMap() {
    auto pMap = std::make_unique<RoadMap>();
    pMap->Add({At(1000, 1000), At(1010, 1010)}, 100);
    return pMap;
  }

  // A step of (30, -10), a second one of (20, -10), and 17 more like the second.
  BitWriter FirstBlock() const {
    BitWriter out;
    // Deltas count in tens and change the step before: 3 and -1 make the step (30, -10), then -1
    // and 0 make it (20, -10).
    for (const int32_t nDelta : {3, -1, -1, 0}) m_deltas.Write(out, nDelta);
    for (int i = 0; i < 2 * 17; ++i) m_deltas.Write(out, 0);
    return out;
  }
  uint32_t BlockBits() const { return static_cast<uint32_t>(FirstBlock().BitCount()); }

  const GroupWriter m_counts{{1, 2, 23, 1 << 30}};
  const GroupWriter m_deltas{{-1, 0, 3}};
  // Decode builds its map with the same single road, so a cell looked up here also holds for the
  // map that is decoded later.
  std::unique_ptr<RoadMap> m_pMap = NewMap();
};

TEST_F(PolylineV5ByHand, DecodesAsLaidOut) {
  // The road lies on level 10 and is placed in a cell of level 9, about 2900 units high.
  const BinRectangle cell = QuadCellOf(*m_pMap->m_vRoads[0].m_pSet, 0, false, 8);
  const auto middle = [](int32_t nOrigin, int32_t nMin, int32_t nMax) {
    // The middle is measured from the corner of the coverage and cut down to whole tens: offsets
    // of 1000 and 1950 add up to 2950, and 2950 / 20 * 10 = 1470.
    return nOrigin + (nMin - nOrigin + nMax - nOrigin) / 20 * 10;
  };
  const BinPoint first(middle(-123000000, cell.m_ptMin.m_nX, cell.m_ptMax.m_nX) - 50,
                       middle(37000000, cell.m_ptMin.m_nY, cell.m_ptMax.m_nY) + 70);
  BitWriter body;
  body.Bits(0b11, 2);
  // The top bit is the sign and the rest counts in tens, so these are -50 and 70 from the middle.
  // In the same way, the next line puts the last point at 42 and -9 tens, or (420, -90), from the
  // first.
  body.Bits(0b1'0000'0101, 9).Bits(7, 9);          // up to 255 steps from the centre
  body.Bits(0b0'0101010, 8).Bits(0b1'0001001, 8);  // 100 metres are up to 127 steps east
  // The 23 points are the first one, 19 steps of the first block, a key point stored in full, one
  // step from it and the last point.
  m_counts.Write(body, 23);
  body.Bits(3, 3);
  body.Append(FirstBlock()).I32(-122000001).I32(37000002);
  m_deltas.Write(m_deltas.Write(body, -1), 3);

  Points vExpected{first};
  for (int32_t i = 1; i < 20; ++i) vExpected.push_back(Moved(first, {10 + 20 * i, -10 * i}));
  vExpected.insert(vExpected.end(),
                   {{-122000001, 37000002}, {-122000011, 37000032}, Moved(first, {420, -90})});
  const AttrPolyline* pShape = Decode(body);
  ASSERT_NE(pShape, nullptr);
  ExpectLine(*pShape, vExpected);
}

TEST_F(PolylineV5ByHand, DistrustsItsCountAndItsFlags) {
  for (const int32_t nPoints : {1, 23, 1 << 30}) {
    EXPECT_EQ(Decode(m_counts.Write(BitWriter().Bits(0, 2), nPoints).U32(0)), nullptr) << nPoints;
  }
  // The road is a dead end, so nobody else can store its points.
  const AttrPolyline* pShape = Decode(m_counts.Write(BitWriter().Bits(0, 2), 2).U64(0));
  ASSERT_NE(pShape, nullptr);
  EXPECT_EQ(pShape->GetFirstPoint(), BinPoint());
  EXPECT_EQ(pShape->GetPolyline(), nullptr);

  // A body of nothing but its flags, whose count would have to come from behind it.
  const GroupWriter lengths({2, 1});
  EncodingCheck<PolylineV5Impl> check(CommonData(lengths, GroupWriter({2, 1 << 30})));
  BitWriter flagsOnly;
  EXPECT_TRUE(check.RejectsAlone(lengths.Write(flagsOnly, 2).Bits(0, 2)));
}

}  // namespace
}  // namespace test
