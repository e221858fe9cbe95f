/*
 * Checks the polyline encodings that need nothing from other roads to be tested, and the cache
 * that serves ranges of points. Records are written with an encoder or bit by bit from
 * SteadyTables, decoded by EncodingCheck and compared by ExpectLine. Damaged counts must be
 * refused at once, whereas points that turn out to be missing show only when somebody asks for
 * them. The compressed forms are also filled from features whose lines are stored in the standard
 * encoding.
 */
#include <gtest/gtest.h>

#include "plugin/geometry_attr/polyline_std_impl.h"
#include "plugin/geometry_attr/polyline_v2_impl.h"
#include "plugin/geometry_attr/polyline_v3_impl.h"
#include "plugin/geometry_attr/polyline_v5_impl.h"
#include "shape_checks.h"
#include "support/utility/code_writers.h"

namespace test {
namespace {

TEST(PolylineStd, ConvertsBetweenItsForms) {
  EncodingCheck<PolylineStdImpl> check;
  const BitWriter record = BitWriter().Align().U32(2).I32(2000000).I32(1500000).I32(-1).I32(0);
  PolylineStd& line = check.Decode(record);
  ExpectLine(line, {{2000000, 1500000}, {-1, 0}});
  EXPECT_EQ(ToKivText(line), "1.5,2,0,-1e-06");
  EXPECT_EQ(ToVeskBytes(line), record.Data());
  EXPECT_EQ(check.Copy(record), record.Data());

  // Latitudes are held to 90 degrees and longitudes to 180, and 1.0000006 rounds to 1000001. The
  // refused text after this one leaves these points in place.
  EXPECT_TRUE(FromKivText(line, "-95,200,0,1.0000006,3,4"));
  EXPECT_FALSE(FromKivText(line, "1,2,3"));
  ExpectLine(line, {{180000000, -90000000}, {1000001, 0}, {4000000, 3000000}});
}

TEST(PolylineStd, ServesRangesFromTheLastOneRead) {
  EncodingCheck<PolylineStdImpl> check;
  const Points vPoints = WindingLine({0, 0}, {500, 500}, 30);
  PolylineStd& line = check.Decode(EncodePolylineStd(vPoints));
  const BinPoint* pRun = line.GetPoints(2, 9);
  // Points 3 to 5 lie within the run read before, so they come from the same buffer, one point
  // further in.
  EXPECT_EQ(line.GetPoints(3, 5), pRun + 1);
  ExpectLine(line, vPoints);
}

TEST(PolylineStd, HasNothingToGiveWhenEmptyAndDistrustsItsCount) {
  EncodingCheck<PolylineStdImpl> check;
  PolylineStd& line = check.Decode(EncodePolylineStd({}));
  EXPECT_EQ(line.GetPolyline(), nullptr);
  EXPECT_EQ(line.GetLastPoint(), BinPoint());
  // Times 64, this count is 0 in 32 bits.
  EXPECT_TRUE(check.Rejects(BitWriter().Align().U32(1 << 26).U64(0)));
}

TEST(PolylineV3, DecodesLinesOfEveryBlockShape) {
  std::vector<Points> vLines;
  for (const uint32_t nPoints : {1, 2, 10, 11, 12, 47}) {
    vLines.push_back(WindingLine({-122000001, 37000003}, {-122000700, 37000900}, nPoints));
  }
  const EncodedShapes shapes = EncodePolylinesV3(vLines);
  EncodingCheck<PolylineV3Impl> check(shapes.m_commonData);
  for (size_t i = 0; i < vLines.size(); ++i) {
    ExpectLine(check.Decode(shapes.m_vRecords[i]), vLines[i]);
  }
}

// Every deviation is (1, -2), and takes no bits.
struct SteadyTables {
  // V3 wants all three sizes before the tables, while V2 wants each size right before its own
  // table.
  Bytes WithSizesFirst() const {
    BitWriter out;
    for (const GroupWriter& table : m_aTables) out.U32(SizeOf(table));
    for (const GroupWriter& table : m_aTables) out.Append(table.Table());
    return out.Data();
  }
  Bytes WithEachSize() const {
    BitWriter out;
    for (const GroupWriter& table : m_aTables) out.U32(SizeOf(table)).Append(table.Table());
    return out.Data();
  }
  BitWriter Count(int32_t nPoints) const {
    BitWriter out;
    return m_aTables[0].Write(out, nPoints);
  }
  static uint32_t SizeOf(const GroupWriter& table) {
    return static_cast<uint32_t>(table.Table().size());
  }

  GroupWriter m_aTables[3] = {GroupWriter({-1, 0, 1, 4, 11, 1 << 30}), GroupWriter({1}),
                              GroupWriter({-2})};
};

TEST(PolylineV3, PredictsFromTheLastStepAndDistrustsItsCount) {
  const SteadyTables tables;
  EncodingCheck<PolylineV3Impl> check(tables.WithSizesFirst());
  // Each deviation is added to the step before, so the steps (1, -2), (2, -4) and (3, -6) lead
  // from (100, 200) to (106, 188).
  ExpectLine(check.Decode(tables.Count(4).I32(100).I32(200)),
             {{100, 200}, {101, 198}, {103, 194}, {106, 188}});
  // With 11 points, a full block of 64 bits comes first and the last point begins a new block,
  // where it is stored as it is.
  EXPECT_EQ(check.Decode(tables.Count(11).U16(64).U64(0).I32(7).I32(8)).GetLastPoint(),
            BinPoint(7, 8));
  for (const int32_t nPoints : {-1, 0, 1 << 30}) {
    EXPECT_TRUE(check.Rejects(tables.Count(nPoints).U64(0).U64(0))) << nPoints;
  }
}

TEST(PolylineV2, StoresItsEndsBeforeItsCount) {
  const SteadyTables tables;
  EncodingCheck<PolylineV2Impl> check(tables.WithEachSize());
  const BitWriter ends = BitWriter().Bits(3, 2).I32(100).I32(200).I32(5).I32(6);
  PolylineV2& line = check.Decode(BitWriter(ends).Append(tables.Count(4)));
  // The last point is the stored end; going on by prediction would give (106, 188).
  ExpectLine(line, {{100, 200}, {101, 198}, {103, 194}, {5, 6}});
  EXPECT_EQ(line.GetConnectedPoint(true), BinPoint(100, 200));
  EXPECT_TRUE(check.Rejects(BitWriter(ends).Append(tables.Count(1))));
}

TEST(PolylineV2, LoadsItsTablesOnce) {
  const Bytes common = SteadyTables().WithEachSize();
  EncodingCheck<PolylineV2Impl> check(common);
  // The check has loaded the tables already, so loading them again is refused until Initialize is
  // called.
  EXPECT_EQ(LoadCommonData(check.GetPlugin(), common), -1);
  check.GetPlugin().Initialize();
  EXPECT_EQ(LoadCommonData(check.GetPlugin(), common), static_cast<int>(common.size()));
}

TEST(DeltaPolylines, ReadNoPointsFromBehindTheirValue) {
  // The last full block is listed as empty, so that its deviations would have to come from behind
  // the value.
  SteadyTables tables;
  // Two values to a table make each deviation take bits. With the single values that SteadyTables
  // starts with, no bits would be read for the deviations at all.
  tables.m_aTables[0] = GroupWriter({11, 22});
  tables.m_aTables[1] = GroupWriter({1, -1});
  tables.m_aTables[2] = GroupWriter({2, -2});
  EncodingCheck<PolylineV3Impl> standalone(tables.WithSizesFirst());
  EXPECT_EQ(standalone.Decode(tables.Count(11).U16(0).I32(7).I32(8)).GetPolyline(), nullptr);
  EncodingCheck<PolylineV2Impl> sharing(tables.WithEachSize());
  const BitWriter ends = BitWriter().Bits(3, 2).I32(100).I32(200).I32(5).I32(6);
  const BitWriter record =
      BitWriter(ends).Append(tables.Count(22).U16(64).U16(0).U64(0).I32(7).I32(8));
  EXPECT_EQ(sharing.Decode(record).GetPolyline(), nullptr);
}

template <class Plugin>
void ExpectTakesOverTheFeaturesLine() {
  const Points vPoints = WindingLine({1, 2}, {3, 4}, 5);
  SourceMap source;
  Plugin plugin;
  typename Plugin::ValueType line(
      &source.Open<PolylineStdImpl>("ShapeLine", EncodePolylineStd(vPoints)), plugin);
  EXPECT_EQ(line.FromFeature(source.m_bareId), VESK_NO_ATTRIBUTE);
  EXPECT_EQ(line.FromFeature(source.m_id), VESK_OK);
  ExpectLine(line, vPoints);

  // This feature does have the attribute, but with no points to take over, which counts as an
  // error and not as a missing attribute.
  SourceMap empty;
  typename Plugin::ValueType other(&empty.Open<PolylineStdImpl>("ShapeLine", EncodePolylineStd({})),
                                   plugin);
  EXPECT_EQ(other.FromFeature(empty.m_id), VESK_INTERNAL_ERROR);
}

TEST(CompressedPolylines, TakeOverTheFeaturesLine) {
  ExpectTakesOverTheFeaturesLine<PolylineV2Impl>();
  ExpectTakesOverTheFeaturesLine<PolylineV3Impl>();
  ExpectTakesOverTheFeaturesLine<PolylineV5Impl>();
}

TEST(PointCache, HoldsNothingAfterAFailedRead) {
  PointCache cache;
  const auto fillWith = [](BinPoint point, bool bOk) {
    // Writes the point even when it reports failure, so that a failed read leaves its mark in the
    // buffer. The values are captured by copy, as the parameters are gone when the cache calls
    // back.
    return [=](BinPoint* pOut) {
      *pOut = point;
      return bOk;
    };
  };
  ASSERT_NE(cache.Get(0, 0, 9, fillWith({1, 1}, true)), nullptr);
  EXPECT_EQ(cache.Get(5, 5, 9, fillWith({2, 2}, false)), nullptr);
  // Asking again must not serve the (2, 2) that the failed read wrote. Point 0 has to be read anew
  // as well, giving (3, 3) and not the earlier (1, 1).
  EXPECT_EQ(cache.Get(5, 5, 9, fillWith({2, 2}, false)), nullptr);
  EXPECT_EQ(*cache.Get(0, 0, 9, fillWith({3, 3}, true)), BinPoint(3, 3));
}

}  // namespace
}  // namespace test
