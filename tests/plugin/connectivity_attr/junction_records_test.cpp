#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "plugin/connectivity_attr/bifurcation_std_impl.h"
#include "plugin/connectivity_attr/connect_type_impl.h"
#include "plugin/connectivity_attr/grad_sepa_crossing_impl.h"
#include "plugin/connectivity_attr/junction_view_impl.h"
#include "plugin/connectivity_attr/lane_connectivity_impl.h"
#include "plugin/connectivity_attr/toll_booth_impl.h"
#include "plugin/connectivity_attr/traffic_signal_std_impl.h"
#include "support/plugin/encoding_check.h"
#include "support/plugin/handed_out.h"

namespace test {
namespace {

using ::testing::ElementsAre;
using ::testing::FieldsAre;
using ::testing::IsEmpty;

BitWriter List(uint32_t nCount) { return BitWriter().Align().U32(nCount); }
BitWriter Head(uint32_t nId) { return BitWriter().U32(nId).U8(3).U8(1); }
BitWriter ShortText(std::string_view text) { return BitWriter().Bits(text.size(), 8).Text(text); }

void ExpectHead(const JunctionRecord& record, uint32_t nId) {
  EXPECT_EQ(record.id, nId);
  EXPECT_EQ(record.code, 3);
  EXPECT_EQ(record.edgeEnd, JunctionRecord::kAtLastPoint);
}

TEST(TollBooth, KeepsTheStoredOrderAndComparesIdsUnsigned) {
  EncodingCheck<TollBoothImpl> check;
  const BitWriter record = List(2).Append(Head(0x80000000)).Append(Head(1));
  auto& value = check.Decode(record);
  EXPECT_EQ(value.GetTBInfo(), 2u);
  const auto vBooths = HandedOut(value, &AttrTB::GetTBInfo);
  ExpectHead(vBooths.at(0), 0x80000000);
  ExpectHead(vBooths.at(1), 1);
  EXPECT_TRUE(LessTBId(vBooths[1], vBooths[0]));
  EXPECT_EQ(ToKivText(value), "");
  EXPECT_THAT(ToVeskBytes(value), IsEmpty());
  EXPECT_EQ(check.Copy(record), record.Data());

  EXPECT_THAT(HandedOut(check.Decode(List(0)), &AttrTB::GetTBInfo), IsEmpty());
  EXPECT_TRUE(check.Rejects(List(0xFFFFFFFF).Append(Head(1))));
}

TEST(ConnectType, HoldsAttributeBytesOfAnyLength) {
  EncodingCheck<ConnectTypeImpl> check;
  BitWriter record = List(2).Append(Head(7)).U8(5).Sized({9, 0, 200});
  record.Append(Head(8)).U8(6).Sized({});
  const auto vTypes = HandedOut(check.Decode(record), &AttrCT::GetCTInfo);
  ExpectHead(vTypes.at(1), 8);
  EXPECT_EQ(vTypes[0].restrictionType, 5);
  EXPECT_THAT(vTypes[0].attributes, ElementsAre(9, 0, 200));
  EXPECT_THAT(vTypes[1].attributes, IsEmpty());
  EXPECT_TRUE(check.Rejects(List(1).Append(Head(7)).U8(5).U32(0xFFFFFFFF)));
}

TEST(JunctionRecords, StoreTheTypeFirstAndLatitudeBeforeLongitude) {
  const BitWriter record = List(1).Append(Head(4)).U8(250).I32(37000000).I32(-122000000);

  EncodingCheck<BifurcationStdImpl> forks;
  const BFInfo fork = HandedOut(forks.Decode(record), &AttrBF::GetBFInfo).at(0);
  ExpectHead(fork, 4);
  EXPECT_EQ(fork.bifurcationType, 250u);
  EXPECT_EQ(fork.point, BinPoint(-122000000, 37000000));

  EncodingCheck<TrafficSignalStdImpl> signals;
  const TSInfo signal = HandedOut(signals.Decode(record), &AttrTS::GetTSInfo).at(0);
  ExpectHead(signal, 4);
  EXPECT_EQ(signal.signalLocation, 250u);
  EXPECT_EQ(signal.point, fork.point);
}

TEST(GradSepaCrossing, CountsInOneByte) {
  EncodingCheck<GradSepaCrossingImpl> check;
  auto& value = check.Decode(BitWriter().Align().U8(2).Append(Head(1)).U8(0).Append(Head(2)).U8(5));
  const GSInfo crossing = HandedOut(value, &AttrGS::GetGSInfo).at(1);
  ExpectHead(crossing, 2);
  EXPECT_EQ(crossing.gradeLevel, 5);
}

TEST(JunctionView, ReadsItemsAndKeepsNothingOfALongerValue) {
  BitWriter record = List(2).Append(Head(1)).I32(20).I32(10).U8(2);
  record.Append(Bytes{1, 2, 3, 4, 5}).Append(ShortText("Exit 9")).Append(ShortText("eng"));
  record.Append(ShortText({"a\0b", 3})).Append(Bytes(8));
  record.Append(Head(2)).I32(0).I32(0).U8(0);

  EncodingCheck<JunctionViewImpl> check;
  auto& value = check.Decode(record);
  const auto vViews = HandedOut(value, &AttrJV::GetJVInfo);
  ExpectHead(vViews.at(1), 2);
  EXPECT_EQ(vViews[0].point, BinPoint(10, 20));
  EXPECT_THAT(vViews[0].items,
              ElementsAre(FieldsAre(FieldsAre("Exit 9", "eng"), ElementsAre(1, 2, 3, 4, 5), "a"),
                          FieldsAre(FieldsAre("", ""), ElementsAre(0, 0, 0, 0, 0), "")));

  const Bytes shorter = List(1).Append(Head(6)).I32(0).I32(0).U8(0).Data();
  EXPECT_EQ(value.FromVesk({}, shorter.data(), 0, 0), 32 + 15 * 8);
  EXPECT_EQ(value.GetJVInfo(), 1u);
  EXPECT_THAT(HandedOut(value, &AttrJV::GetJVInfo).at(0).items, IsEmpty());
}

TEST(LaneConnectivity, ReadsThePairsAsText) {
  EncodingCheck<LaneConnectivityImpl> check;
  auto& value =
      check.Decode(List(2).Append(Head(1)).U8(0).Append(Head(2)).Append(ShortText("1/2,2/3")));
  const LCInfo lanes = HandedOut(value, &AttrLC::GetLCInfo).at(1);
  ExpectHead(lanes, 2);
  EXPECT_EQ(lanes.lanePairs, "1/2,2/3");
}

}  // namespace
}  // namespace test
