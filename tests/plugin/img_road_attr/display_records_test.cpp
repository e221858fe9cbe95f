#include <gmock/gmock.h>

#include "plugin/common_attr/display_class_impl.h"
#include "plugin/img_road_attr/img_rd_attr_v1_impl.h"
#include "plugin/img_road_attr/img_share_attrs_v1_impl.h"
#include "plugin/la_attr/feature_code_impl.h"
#include "plugin/rf_attr/fc_std_impl.h"
#include "plugin/rf_attr/road_sub_type_std_impl.h"
#include "plugin/rf_attr/road_type_impl.h"
#include "plugin/rf_attr/speed_category_impl.h"
#include "plugin/rf_attr/traffic_flow_std_impl.h"
#include "support/plugin/one_feature_map.h"
#include "support/utility/code_writers.h"

namespace {

using namespace test;
using testing::ElementsAre;

BitWriter Byte(uint32_t nValue) { return BitWriter().U8(nValue); }

std::vector<uint32_t> Fields(const AttrImgRdAttrs& road) {
  return {road.GetDirection(), road.GetDisplayClass(), road.GetSpeedCategory(), road.GetRoadType(),
          road.GetRoadSubType()};
}

template <class Plugin>
VESK_RESULT_CODE ResultOfMaking(OneFeatureMap& map) {
  const Plugin plugin;
  return typename Plugin::ValueType(&map.Reader(), plugin).FromFeature(map.Id());
}

TEST(ImgRdAttrsV1, SplitsItsEntry) {
  const std::map<uint32_t, std::vector<uint32_t>> cases = {{0x1A6, {2, 1, 13, 0, 0}},
                                                           {1 << 9, {0, 0, 0, 1, 0}},
                                                           {1 << 13, {0, 0, 0, 0, 1}},
                                                           {0xFFFFFFFF, {3, 7, 15, 15, 15}}};
  const HuffmanWriter<uint32_t> codes({0x1A6, 1 << 9, 1 << 13, 0xFFFFFFFF});
  EncodingCheck<ImgRdAttrV1Impl> check(BitWriter().Sized(codes.Table()).Data());
  for (const auto& [nEntry, vFields] : cases) {
    BitWriter record;
    EXPECT_EQ(Fields(check.Decode(codes.Write(record, nEntry))), vFields);
  }
}

TEST(ImgRdAttrsV1, IsMadeOfTheLowBitsOfFiveAttributes) {
  OneFeatureMap map;
  map.With<TrafficFlowStdImpl>("DF", Byte(0b1110)).With<FCStdImpl>("FC", Byte(9));
  map.With<SpeedCategoryImpl>("Speed Category", Byte(5));
  map.With<RoadTypeImpl>("RT", Byte(0x1B).Text("USA")).With<RoadSubTypeStdImpl>("RST", Byte(4));
  const ImgRdAttrV1Impl plugin;
  AttrImgRdAttrsV1 road(&map.Reader(), plugin);
  EXPECT_EQ(road.FromFeature(map.Id()), VESK_OK);
  EXPECT_THAT(Fields(road), ElementsAre(2, 1, 5, 11, 4));
  EXPECT_EQ(AttrImgRdAttrsV1(nullptr, plugin).FromFeature(map.Id()), VESK_NO_READER);
}

TEST(ImgRdAttrsV1, TellsNoSourcesFromIncompleteOnes) {
  const auto result = ResultOfMaking<ImgRdAttrV1Impl>;
  const auto withoutOthers = [](OneFeatureMap& map) -> OneFeatureMap& {
    map.Without<TrafficFlowStdImpl>("DF").Without<SpeedCategoryImpl>("Speed Category");
    return map.Without<RoadTypeImpl>("RT").Without<RoadSubTypeStdImpl>("RST");
  };
  EXPECT_EQ(result(OneFeatureMap().Without<FCStdImpl>("Other")), VESK_NO_ATTRIBUTE);
  EXPECT_EQ(result(OneFeatureMap().Without<FCStdImpl>("FC")), VESK_SOURCE_ATTRIBUTE_MISSING);
  EXPECT_EQ(result(withoutOthers(OneFeatureMap().Without<FCStdImpl>("FC"))), VESK_NO_ATTRIBUTE);
  EXPECT_EQ(result(withoutOthers(OneFeatureMap().With<FCStdImpl>("FC", Byte(1)))),
            VESK_SOURCE_ATTRIBUTE_MISSING);
}

TEST(ImgShareAttrsV1, SplitsItsEntry) {
  const HuffmanWriter<std::array<BYTE, 3>> codes({{0x05, 0x34, 0x12}, {0, 0, 0}});
  EncodingCheck<ImgShareAttrsV1Impl> check(BitWriter().Sized(codes.Table()).Data());
  BitWriter record;
  const AttrImgShareAttrsV1& line = check.Decode(codes.Write(record, {0x05, 0x34, 0x12}));
  EXPECT_EQ(line.GetDisplayClass(), 5u);
  EXPECT_EQ(line.GetFeatureCode(), 0x1234u);
}

TEST(ImgShareAttrsV1, IsMadeOfBothItsAttributes) {
  OneFeatureMap map;
  map.With<DisplayClassImpl>("Display Class", Byte(200));
  map.With<FeatureCodeImpl>("Feature Code", BitWriter().U16(0xABCD));
  const ImgShareAttrsV1Impl plugin;
  AttrImgShareAttrsV1 line(&map.Reader(), plugin);
  EXPECT_EQ(line.FromFeature(map.Id()), VESK_OK);
  EXPECT_EQ(line.GetDisplayClass(), 200u);
  EXPECT_EQ(line.GetFeatureCode(), 0xABCDu);

  const auto result = ResultOfMaking<ImgShareAttrsV1Impl>;
  EXPECT_EQ(result(OneFeatureMap().Without<FeatureCodeImpl>("Feature Code")), VESK_NO_ATTRIBUTE);
  EXPECT_EQ(result(OneFeatureMap().With<DisplayClassImpl>("Display Class", Byte(1))),
            VESK_SOURCE_ATTRIBUTE_MISSING);
}

}  // namespace
