/*
 * Checks the standard and the V4 polygon encoding through the interface they share, with good and
 * with damaged records. A test writes a record, has EncodingCheck decode it and hands the value to
 * ExpectRings, or expects the record to be refused. The fixture for records written by hand takes
 * the common data and the records from the same code tables, because the two have to agree. The
 * last two tests go through a map: a query by point, and a value filled from a feature.
 */
#include <gtest/gtest.h>

#include "plugin/geometry_attr/polygon_std_impl.h"
#include "plugin/geometry_attr/polygon_v4_impl.h"
#include "shape_checks.h"
#include "support/engine/shape_sets.h"
#include "support/utility/code_writers.h"

namespace test {
namespace {

// A null buffer asks for the size alone, and the second call must return the same number as it
// fills the buffer. A run that does not exist gives an empty vector.
Points RunOf(const AttrPolygon& polygon, uint32_t nFirst, uint32_t nLast) {
  Points vRun(polygon.GetRangePoints(nFirst, nLast, nullptr));
  EXPECT_EQ(polygon.GetRangePoints(nFirst, nLast, vRun.data()), vRun.size());
  return vRun;
}

// Compares each way to the same points. Ends are running totals, so rings of 2 and 1 points end at
// 2 and 3. A failed ASSERT leaves this function, not the calling test.
void ExpectRings(const AttrPolygon& polygon, const Rings& vRings) {
  ASSERT_EQ(polygon.GetNumberOfRings(), vRings.size());
  Points vAll;
  const BinPoint* pPoints = nullptr;
  const uint32_t* pEnds = nullptr;
  ASSERT_EQ(polygon.GetRings(&pEnds), vRings.size());
  for (uint32_t i = 0; i < vRings.size(); ++i) {
    const uint32_t nCount = polygon.GetPointsInRing(i, &pPoints);
    EXPECT_EQ(CopyOf(pPoints, nCount), vRings[i]);
    vAll.insert(vAll.end(), vRings[i].begin(), vRings[i].end());
    EXPECT_EQ(pEnds[i], vAll.size());
  }
  const uint32_t nCount = polygon.GetPoints(&pPoints);
  EXPECT_EQ(CopyOf(pPoints, nCount), vAll);
  EXPECT_EQ(*polygon.GetBoundary(), BoundsOf(vAll));
  EXPECT_EQ(polygon.GetPointsInRing(polygon.GetNumberOfRings(), &pPoints), 0u);
}

Points Diagonal(std::initializer_list<int32_t> indexes) {
  Points vPoints;
  for (const int32_t nIndex : indexes) vPoints.push_back({nIndex, nIndex});
  return vPoints;
}

TEST(PolygonStd, ConvertsBetweenItsForms) {
  EncodingCheck<PolygonStdImpl> check;
  BitWriter record =
      BitWriter().Align().I32(0).I32(0).I32(2000000).I32(1000000).U32(2).U32(2).U32(3);
  record.I32(0).I32(0).I32(2000000).I32(1000000).I32(500000).I32(250000);
  const Rings vRings = {{{0, 0}, {2000000, 1000000}}, {{500000, 250000}}};
  PolygonStd& polygon = check.Decode(record);
  ExpectRings(polygon, vRings);
  EXPECT_EQ(ToVeskBytes(polygon), record.Data());
  EXPECT_EQ(check.Copy(record), record.Data());

  // Text has degrees with the latitude first, so 1,2 is x 2000000 and y 1000000. A bar parts the
  // rings.
  constexpr char kText[] = "0,0,1,2|0.25,0.5";
  EXPECT_TRUE(polygon.EqualToKiv(reinterpret_cast<const BYTE*>(kText), sizeof kText - 1));
  PolygonStd& parsed = check.NewValue();
  EXPECT_TRUE(FromKivText(parsed, kText));
  // Three numbers make no whole points. The refusal must leave the rings that were parsed before
  // it, which are compared next.
  EXPECT_FALSE(FromKivText(parsed, "1,2,3"));
  ExpectRings(parsed, vRings);
}

TEST(PolygonStd, DistrustsItsRings) {
  EncodingCheck<PolygonStdImpl> check;
  // In 32 bits the last two cases would look tiny: 1 << 30 ends of 4 bytes come to 0 bytes, and 1
  // << 26 points of 64 bits come to 0 bits. The second case has ends that fall from 2 to 1.
  const struct {
    std::vector<uint32_t> vCountAndEnds;
    uint32_t nPoints;  // stored after the ends
    bool bMeasured;    // the rings are wrong, but not the size that the last end gives
  } cases[] = {
      {{0}, 0, true}, {{2, 2, 1}, 1, true}, {{1 << 30, 1}, 2, false}, {{1, 1 << 26}, 2, false}};
  for (const auto& c : cases) {
    BitWriter record = BitWriter().Align().U64(0).U64(0);
    for (const uint32_t nField : c.vCountAndEnds) record.U32(nField);
    for (uint32_t i = 0; i < c.nPoints; ++i) record.U64(0);
    EXPECT_TRUE(c.bMeasured ? check.RejectsAlone(record) : check.Rejects(record))
        << c.vCountAndEnds[0];
  }
}

TEST(Polygons, CopyRunsThatWrapRoundTheirRing) {
  EncodingCheck<PolygonStdImpl> check;
  PolygonStd& polygon =
      check.Decode(EncodePolygonStd({Diagonal({0, 1, 2, 3}), Diagonal({4, 5, 6, 7, 8})}));
  EXPECT_EQ(polygon.PointIdxToRingIdx(3), 0);
  EXPECT_EQ(polygon.PointIdxToRingIdx(4), 1);
  EXPECT_EQ(polygon.PointIdxToRingIdx(9), -1);
  EXPECT_EQ(RunOf(polygon, 1, 3), Diagonal({1, 2, 3}));
  // A last index below the first runs past the ring's end and round to its start. With both equal,
  // the run goes all the way round and repeats its first point: 6 points from a ring of 5. It does
  // not cross into another ring, so 5 to 2 gives nothing.
  EXPECT_EQ(RunOf(polygon, 7, 5), Diagonal({7, 8, 4, 5}));
  EXPECT_EQ(RunOf(polygon, 6, 6), Diagonal({6, 7, 8, 4, 5, 6}));
  EXPECT_EQ(RunOf(polygon, 9, 5), Points());
  EXPECT_EQ(RunOf(polygon, 5, 9), Points());
  EXPECT_EQ(RunOf(polygon, 5, 2), Points());
}

TEST(PolygonV4, DecodesAreasOfEveryBlockShape) {
  const auto ring = [](uint32_t nPoints) { return WindingLine({-5001, 703}, {0, 0}, nPoints); };
  const std::vector<Rings> vAreas = {
      {ring(3)}, {ring(100)}, {ring(101)}, {ring(150), ring(60), ring(90), ring(4)}};
  const EncodedShapes shapes = EncodePolygonsV4(vAreas);
  EncodingCheck<PolygonV4Impl> check(shapes.m_commonData);
  for (size_t i = 0; i < vAreas.size(); ++i) {
    ExpectRings(check.Decode(shapes.m_vRecords[i]), vAreas[i]);
  }
}

class PolygonV4ByHand : public testing::Test {
 protected:
  Bytes CommonData() const {
    BitWriter out;
    const Bytes aTables[] = {m_counts.Table(), m_sizes.Table(), m_x.Table(), m_y.Table()};
    for (const Bytes& table : aTables) out.U32(static_cast<uint32_t>(table.size()));
    for (const Bytes& table : aTables) out.Append(table);
    return out.Data();
  }

  // From (-100, 50), 200 wide and 30 high.
  BitWriter Header(int32_t nRings, const std::vector<int32_t>& vSizes) const {
    // The width takes two bytes of seven bits each, high part first, with the top bit set when
    // another byte follows: 0x81 gives 1, 0x48 gives 72, and 1 * 128 + 72 = 200.
    BitWriter out = BitWriter().I32(-100).I32(50).U8(0x81).U8(0x48).U8(30);
    m_counts.Write(out, nRings);
    for (const int32_t nSize : vSizes) m_sizes.Write(out, nSize);
    return out;
  }

  // One block holds the points of both rings. Its key point is (0, 30) from the low corner, so
  // (-100, 80). Each later pair changes the step before it: (200, 0) leads to (100, 80), then
  // (-200, -30) makes the step (0, -30) to (100, 50), and (-50, 40) makes the step (-50, 10) to
  // (50, 60).
  BitWriter Record() const {
    BitWriter block = BitWriter().U8(0).U8(30);
    for (const auto& [nX, nY] : {std::pair(200, 0), {-200, -30}, {-50, 40}}) {
      m_y.Write(m_x.Write(block, nX), nY);
    }
    return Header(2, {3, 1}).Bits(block.BitCount(), 16).Append(block);
  }

  const GroupWriter m_counts{{0, 1, 2, 1 << 30}};
  const GroupWriter m_sizes{{-1, 0, 1, 3, INT32_MAX}};
  const GroupWriter m_x{{200, -200, -50}};
  const GroupWriter m_y{{0, -30, 40}};
  EncodingCheck<PolygonV4Impl> m_check{CommonData()};
};

TEST_F(PolygonV4ByHand, DecodesAsLaidOut) {
  ExpectRings(m_check.Decode(Record()), {{{-100, 80}, {100, 80}, {100, 50}}, {{50, 60}}});
}

TEST_F(PolygonV4ByHand, DistrustsItsRings) {
  // The two sizes of INT32_MAX add up to 4294967294, which is -2 as a signed 32-bit number. The
  // others are no rings, far too many rings, an empty ring and a negative size.
  const std::pair<int32_t, std::vector<int32_t>> cases[] = {
      {0, {}}, {1 << 30, {3}}, {1, {0}}, {2, {3, -1}}, {2, {INT32_MAX, INT32_MAX}}};
  for (const auto& [nRings, vSizes] : cases) {
    EXPECT_TRUE(m_check.Rejects(Header(nRings, vSizes).U16(16).U64(0))) << nRings;
  }
}

TEST(PolygonV4, MeasuresMorePointsThanItDecodes) {
  constexpr int32_t kPoints = (1 << 23) + 1;
  const GroupWriter counts({1});
  const GroupWriter sizes({kPoints});
  const GroupWriter deltas({0});
  BitWriter common;
  const Bytes aTables[] = {counts.Table(), sizes.Table(), deltas.Table(), deltas.Table()};
  for (const Bytes& table : aTables) common.U32(static_cast<uint32_t>(table.size()));
  for (const Bytes& table : aTables) common.Append(table);
  EncodingCheck<PolygonV4Impl> check(common.Data());

  // Blocks of nothing but their key points.
  BitWriter record = BitWriter().I32(0).I32(0).U8(1).U8(1);
  sizes.Write(counts.Write(record, 1), kPoints);
  // Rounds up, so that a last block that is not full is counted too.
  constexpr uint32_t kBlocks = (kPoints - 1) / PolygonV4Impl::kPointsPerBlock + 1;
  for (uint32_t i = 0; i < kBlocks; ++i) record.U16(64);
  for (uint32_t i = 0; i < kBlocks; ++i) record.U64(0);
  EXPECT_TRUE(check.RejectsAlone(record));
}

TEST_F(PolygonV4ByHand, GivesNoCountForPointsThatDoNotDecode) {
  // The key point's first number never ends.
  PolygonV4& polygon = m_check.Decode(Header(1, {3}).U16(64).U64(UINT64_MAX));
  const BinPoint* pPoints = nullptr;
  BinPoint aRun[4];
  // Decode accepts the record, as the points are read only on request. Each getter then has to
  // answer 0, not the 3 points that the ring claims to have.
  EXPECT_EQ(polygon.GetPoints(&pPoints), 0u);
  EXPECT_EQ(polygon.GetPointsInRing(0, &pPoints), 0u);
  EXPECT_EQ(polygon.GetRangePoints(0, 1, aRun), 0u);
  EXPECT_EQ(polygon.GetRangePoints(1, 1, aRun), 0u);
}

TEST_F(PolygonV4ByHand, GivesNoPointsFromBehindItsBlocks) {
  // The second ring's one point would come from behind the value.
  const BitWriter record =
      BitWriter().Append(Bytes{0x9C, 0xFF, 0xFF, 0xFF, 0x32, 0x00, 0x00, 0x00, 0x81, 0x08, 0x1E,
                               0x1A, 0x28, 0x00, 0x08, 0x1E, 0x03, 0x80, 0xA5});
  PolygonV4& polygon = m_check.Decode(record);
  const BinPoint* pPoints = nullptr;
  EXPECT_EQ(polygon.GetPoints(&pPoints), 0u);
  EXPECT_EQ(polygon.GetPointsInRing(1, &pPoints), 0u);
  // Asked for alone, the first ring needs nothing from behind the value. Reading it last shows
  // that the failures before it do no lasting harm.
  EXPECT_EQ(polygon.GetPointsInRing(0, &pPoints), 4u);
}

TEST_F(PolygonV4ByHand, StopsAtItsBoundaryOnceAfterAPreCheck) {
  const BitWriter record = Record();
  const auto nBits = static_cast<int>(record.BitCount());
  PolygonV4& polygon = m_check.NewValue();
  const auto decode = [&](const BYTE* pBuf) { return polygon.FromVesk({}, pBuf, 0, 0); };
  const BinRectangle touching(100, 50, 300, 80);

  polygon.PreCheck(touching);
  // A result of 0 means that decoding stopped: the boundary is known, but there are no rings yet.
  // The check counts for one call, so the next call decodes everything.
  EXPECT_EQ(decode(record.Data().data()), 0);
  EXPECT_EQ(*polygon.GetBoundary(), BinRectangle(-100, 50, 100, 80));
  EXPECT_EQ(polygon.GetNumberOfRings(), 0u);
  EXPECT_EQ(decode(record.Data().data()), nBits);

  polygon.PreCheck(touching);
  // A call that fails uses up the check too, so the good record after it is decoded in full.
  EXPECT_EQ(decode(nullptr), -1);
  EXPECT_EQ(decode(record.Data().data()), nBits);

  // Overlapping by one unit, from 99 to 100, is enough to decode at once.
  polygon.PreCheck({99, 50, 300, 80});
  EXPECT_EQ(decode(record.Data().data()), nBits);
}

TEST(PolygonV4, IsFoundByThePointsThatItContains) {
  // A square with a square hole that is wound the other way round. (500, 500) is in the hole, so
  // it must not find the area, although it lies within the feature's bounds.
  const Rings vRings = {{{100, 100}, {100, 900}, {900, 900}, {900, 100}},
                        {{400, 400}, {600, 400}, {600, 600}, {400, 600}}};
  const EncodedShapes shapes = EncodePolygonsV4({vRings});
  MapWriter map;
  SetWriter& set = map.AddSet({"Area", kGeometryPolygon});
  const int nShape = set.AddAttribute(AttributeOf<PolygonV4Impl>("ShapeRing", shapes.m_commonData));
  set.Put(set.AddFeature(BoundsOf(vRings[0])), nShape, shapes.m_vRecords[0]);
  TestDataset data;
  data.Register<PolygonV4Impl>();
  ASSERT_EQ(data.Open(map), VESK_OK);
  EXPECT_EQ(FindContaining(data.Reader(), FeatType("Area"), {50, 50}), Ids());
  EXPECT_EQ(FindContaining(data.Reader(), FeatType("Area"), {200, 200}), Ids{set.Id(0)});
  EXPECT_EQ(FindContaining(data.Reader(), FeatType("Area"), {500, 500}), Ids());
}

TEST(PolygonV4, TakesOverTheFeaturesOutline) {
  const Rings vRings = {Diagonal({0, 9, 4}), Diagonal({1, 2, 3})};
  SourceMap source;
  const PolygonV4Impl plugin;
  PolygonV4 polygon(&source.Open<PolygonStdImpl>("ShapeRing", EncodePolygonStd(vRings)), plugin);
  EXPECT_EQ(polygon.FromFeature(source.m_bareId), VESK_NO_ATTRIBUTE);
  EXPECT_EQ(polygon.FromFeature(source.m_id), VESK_OK);
  ExpectRings(polygon, vRings);
}

}  // namespace
}  // namespace test
