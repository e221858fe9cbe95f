/*
 * Checks the small road attributes, most of which are a few bytes with fixed fields. Each test
 * decodes a record written by hand through EncodingCheck and compares what the getters give; some
 * also go through the text form and back to bytes. CheckByteCode() covers the plugins that store
 * nothing but one byte.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "plugin/rf_attr/border_point_type_impl.h"
#include "plugin/rf_attr/edge_id_impl.h"
#include "plugin/rf_attr/fc_std_impl.h"
#include "plugin/rf_attr/lane_category_impl.h"
#include "plugin/rf_attr/lane_info_std_impl.h"
#include "plugin/rf_attr/new_road_impl.h"
#include "plugin/rf_attr/road_sub_type_std_impl.h"
#include "plugin/rf_attr/road_type_impl.h"
#include "plugin/rf_attr/speed_category_impl.h"
#include "plugin/rf_attr/speed_limit_std_impl.h"
#include "plugin/rf_attr/traffic_flow_std_impl.h"
#include "support/plugin/encoding_check.h"
#include "support/plugin/handed_out.h"

namespace test {
namespace {

using ::testing::ElementsAre;
using ::testing::FieldsAre;
using ::testing::IsEmpty;

// The value 201 shows that the byte is read as unsigned. Parsing "300x" stops at the letter, and
// 300 is cut to one byte: 300 - 256 = 44.
template <class Plugin, class Interface>
void CheckByteCode(uint8_t (Interface::*getter)() const) {
  SCOPED_TRACE(Plugin::kId.m_szName);
  EncodingCheck<Plugin> check;
  auto& value = check.Decode(BitWriter().U8(201));
  EXPECT_EQ((value.*getter)(), 201);
  EXPECT_EQ(ToKivText(value), "201");
  EXPECT_TRUE(FromKivText(value, "300x"));
  EXPECT_THAT(ToVeskBytes(value), ElementsAre(44));
}

TEST(RoadCodes, AreOneByteWithADecimalText) {
  CheckByteCode<BorderPointTypeImpl>(&AttrBorder::GetBorderPointType);
  CheckByteCode<LaneCategoryImpl>(&AttrLaneCategory::GetCategory);
  CheckByteCode<FCStdImpl>(&AttrPriority::GetDisplayClass);
  CheckByteCode<RoadSubTypeStdImpl>(&AttrRoadSubType::GetType);
  CheckByteCode<NewRoadImpl>(&AttrNewRoad::GetFlag);
  CheckByteCode<SpeedCategoryImpl>(&AttrSpeed::GetCategory);
}

TEST(SpeedCategory, HasASpeedForSixteenCategoriesOnly) {
  EncodingCheck<SpeedCategoryImpl> check;
  // The cases sit on both sides of each limit: categories 1 and 16 have a speed, 0 and 17 give 0.
  for (const auto& [nCategory, nSpeed] : {std::pair{0, 0}, {1, 35}, {16, 1}, {17, 0}}) {
    EXPECT_EQ(check.Decode(BitWriter().U8(nCategory)).GetSpeed(), nSpeed) << nCategory;
  }
  EXPECT_STREQ(check.GetPlugin().TypeName(), "Speed Category");
  EXPECT_STREQ(check.NewValue().TypeName(), "Speed");
}

TEST(TrafficFlow, HoldsADirectionAndTwoFlags) {
  EncodingCheck<TrafficFlowStdImpl> check;
  const auto fields = [&](uint32_t nStored) {
    const AttrDF& value = check.Decode(BitWriter().U8(nStored));
    return std::tuple(value.GetDirection(), value.IsThroughTraffic(), value.IsHov());
  };
  // The low two bits are the direction, bit 2 is through traffic and bit 3 is HOV. 0x0D is 1101 in
  // binary, so direction 1 with both flags. 0xF6 shows that the upper four bits are ignored.
  EXPECT_THAT(fields(0x0D), FieldsAre(1, true, true));
  EXPECT_THAT(fields(0xF6), FieldsAre(2, true, false));
  EXPECT_THAT(fields(0x03), FieldsAre(3, false, false));
}

TEST(RoadType, HasACountryOrNone) {
  EncodingCheck<RoadTypeImpl> check;
  auto& value = check.Decode(BitWriter().U8(5).Text("USA"));
  EXPECT_EQ(value.GetType(), 5);
  EXPECT_STREQ(value.GetCountry(), "USA");
  // Three zero bytes in place of the letters mean no country, which is null and not an empty text.
  EXPECT_EQ(check.Decode(BitWriter().U32(5)).GetCountry(), nullptr);
}

std::vector<std::array<uint32_t, 5>> LanesOf(const AttrLaneInfo& value) {
  std::vector<std::array<uint32_t, 5>> vLanes;
  for (const LaneInformation& lane : HandedOut(value, &AttrLaneInfo::GetLaneInformation)) {
    vLanes.push_back({lane.m_nA, lane.m_nB, lane.m_nC, lane.m_nD, lane.m_nE});
  }
  return vLanes;
}

TEST(LaneInfo, SplitsEachWordIntoADividerAndALane) {
  BitWriter record = BitWriter().U8(2).Flag(false);
  // Each lane takes 32 bits, with the divider in the lowest six: 6 + 8 + 8 + 2 + 6 + 2. The second
  // word, 63, is all divider, yet the list below holds just 33: two lanes have one divider between
  // them.
  record.Bits(33, 6).U8(200).U8(129).Bits(2, 2).Bits(45, 6).Bits(1, 2).U32(63);
  EncodingCheck<LaneInfoStdImpl> check;
  auto& value = check.Decode(record);
  EXPECT_THAT(LanesOf(value),
              ElementsAre(ElementsAre(200, 129, 2, 45, 1), ElementsAre(0, 0, 0, 0, 0)));
  EXPECT_THAT(HandedOut(value, &AttrLaneInfo::GetLaneDivider), ElementsAre(33));

  // With the flag set no words follow, so the record ends after 8 + 1 = 9 bits and each lane gets
  // the same default. Reading into the value used before shows that the old lanes are replaced.
  const Bytes ordinary = BitWriter().U8(2).Flag(true).Data();
  EXPECT_EQ(value.FromVesk({}, ordinary.data(), 0, 0), 9);
  EXPECT_THAT(LanesOf(value), testing::Each(ElementsAre(0, 0, 0, 0, 3)));
  EXPECT_THAT(HandedOut(value, &AttrLaneInfo::GetLaneDivider), ElementsAre(0));
}

TEST(LaneInfo, EndsAfterACountThatIsNotPositive) {
  EncodingCheck<LaneInfoStdImpl> check;
  // The count is a signed byte: 200 reads as 200 - 256 = -56. It is reported as it stands, but no
  // lanes come with it.
  for (const auto& [nStored, nCount] : {std::pair{0, 0}, {200, -56}}) {
    auto& value = check.Decode(BitWriter().U8(nStored));
    EXPECT_EQ(value.LaneCount(), nCount);
    EXPECT_THAT(LanesOf(value), IsEmpty());
  }
}

TEST(SpeedLimit, ListsSpeedsWithTheirDirections) {
  EncodingCheck<SpeedLimitStdImpl> check;
  // The count comes first, then a speed and a direction for each entry.
  EXPECT_THAT(HandedOut(check.Decode(BitWriter().Append(Bytes{2, 50, 3, 70, 2})),
                        &AttrSpeedLimit::GetSpeedLimits),
              ElementsAre(FieldsAre(50, 3), FieldsAre(70, 2)));
  EXPECT_THAT(HandedOut(check.Decode(BitWriter().U8(0)), &AttrSpeedLimit::GetSpeedLimits),
              IsEmpty());
}

TEST(EdgeId, IsAnAlignedTextThatMayNotBeEmpty) {
  EncodingCheck<EdgeIDImpl> check;
  const BitWriter record = BitWriter().TerminatedText("700\t12");
  auto& value = check.Decode(record);
  EXPECT_STREQ(value.GetID(), "700\t12");
  EXPECT_EQ(ToKivText(value), "700\t12");
  EXPECT_EQ(check.Copy(record), record.Data());

  EXPECT_TRUE(FromKivText(value, "ab"));
  // A refused text leaves the value as it was, so the bytes below are still those of "ab".
  EXPECT_FALSE(FromKivText(value, ""));
  EXPECT_THAT(ToVeskBytes(value), ElementsAre('a', 'b', 0));
  // A zero inside the text is accepted here but not on writing, as the stored form ends at the
  // first zero.
  EXPECT_TRUE(FromKivText(value, {"ab\0c", 4}));
  EXPECT_EQ(BitsOfRefusedWrite(value), 0u);
  EXPECT_EQ(BitsOfRefusedWrite(check.NewValue()), 0u);
}

}  // namespace
}  // namespace test
