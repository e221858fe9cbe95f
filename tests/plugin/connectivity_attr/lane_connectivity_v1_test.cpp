#include <gtest/gtest.h>

#include "plugin/connectivity_attr/lane_connectivity_v1_impl.h"
#include "support/plugin/encoding_check.h"
#include "support/plugin/handed_out.h"

namespace test {
namespace {

// Record count, pair count, id, code, end and lane, in this order.
using Fields = std::array<uint32_t, 6>;

Bytes Layout(const Fields& bases, const Fields& widths) {
  BitWriter out;
  out.U32(1000);
  for (const uint32_t nBase : bases) out.U32(nBase);
  for (const uint32_t nWidth : widths) out.U32(nWidth);
  return out.Data();
}

TEST(LaneConnectivityV1, AddsEachFieldToItsBaseAndLeavesOutLaneZero) {
  EncodingCheck<LaneConnectivityV1Impl> check(Layout({1, 0, 1000, 2, 0, 0}, {2, 3, 7, 2, 1, 4}));
  BitWriter record = BitWriter().Bits(1, 2).Bits(99, 7).Bits(3, 2).Bits(1, 1).Bits(4, 3);
  for (const uint32_t nLane : {2, 13, 2, 0, 0, 3, 0, 0}) record.Bits(nLane, 4);
  record.Bits(5, 7).Bits(0, 2).Bits(0, 1).Bits(0, 3);

  auto& value = check.Decode(record);
  const auto vRecords = HandedOut(value, &AttrLC::GetLCInfo);
  ASSERT_EQ(vRecords.size(), 2u);
  EXPECT_EQ(vRecords[0].id, 1099u);
  EXPECT_EQ(vRecords[0].code, 5);
  EXPECT_EQ(vRecords[0].edgeEnd, 1);
  EXPECT_EQ(vRecords[0].lanePairs, "2/13,2/,/3,/");
  EXPECT_EQ(vRecords[1].id, 1005u);
  EXPECT_EQ(vRecords[1].lanePairs, "");
  EXPECT_EQ(check.Copy(record), record.Data());

  EXPECT_GT(value.FromVesk({}, record.Data().data(), 0, 0), 0);
  EXPECT_EQ(HandedOut(value, &AttrLC::GetLCInfo).at(0).lanePairs, vRecords[0].lanePairs);
  value.Reset();
  EXPECT_EQ(value.GetLCInfo(), 0u);
}

TEST(LaneConnectivityV1, TakesFieldsOfNoBitsFromTheirBases) {
  EncodingCheck<LaneConnectivityV1Impl> check(Layout({1, 2, 7, 0, 1, 1}, {}));
  const LCInfo lanes = HandedOut(check.Decode({}), &AttrLC::GetLCInfo).at(0);
  EXPECT_EQ(lanes.id, 7u);
  EXPECT_EQ(lanes.edgeEnd, 1);
  EXPECT_EQ(lanes.lanePairs, "1/1,1/1");
}

TEST(LaneConnectivityV1, RejectsAbsurdCountsAndWidthsButMeasuresWhatTheyGive) {
  const struct {
    Bytes layout;
    BitWriter record;
  } measured[] = {
      {Layout({0xFFFFFFFF}, {}), BitWriter()},
      {Layout({1, 0xFFFFFFFF}, {}), BitWriter()},
      {Layout({60000, 60000}, {}), BitWriter()},
      {Layout({80000}, {0, 0, 1}), BitWriter().Append(Bytes(10000))},
      {Layout({2, 70000}, {0, 0, 0, 0, 0, 1}), BitWriter().Append(Bytes(35000))},
      {Layout({1, 70000}, {0, 0, 1, 0, 0, 1}), BitWriter().Append(Bytes(17500)).Bits(0, 1)},
  };
  for (const auto& c : measured) {
    EXPECT_TRUE(EncodingCheck<LaneConnectivityV1Impl>(c.layout).RejectsAlone(c.record))
        << c.record.BitCount();
  }
  EncodingCheck<LaneConnectivityV1Impl> wideLanes(Layout({1, 1}, {0, 0, 0, 0, 0, 33}));
  EXPECT_TRUE(wideLanes.Rejects(BitWriter().U64(0).U64(0)));
}

}  // namespace
}  // namespace test
