#include <gtest/gtest.h>

#include "plugin/connectivity_attr/directed_edge_impl.h"
#include "plugin/connectivity_attr/road_angle_impl.h"
#include "plugin/connectivity_attr/road_distance_impl.h"
#include "plugin/geometry_attr/polyline_std_impl.h"
#include "support/plugin/encoding_check.h"
#include "support/plugin/one_attribute_map.h"
#include "support/plugin/shape_writers.h"

namespace test {
namespace {

TEST(DirectedEdge, ReadsAndWritesBothForms) {
  const DirectedEdgeId edge({12, 70000}, 1);
  const BitWriter record = BitWriter().EdgeId(edge);
  EncodingCheck<DirectedEdgeImpl> check;
  auto& value = check.Decode(record);
  EXPECT_EQ(*value.GetDirectedEdgeId(), edge);
  EXPECT_EQ(ToKivText(value), "12,70000:1");
  EXPECT_EQ(ToVeskBytes(value), record.Data());

  EXPECT_TRUE(FromKivText(value, "3,4:0"));
  EXPECT_FALSE(FromKivText(value, "5:1"));
  EXPECT_FALSE(value.FromKiv(nullptr, 0));
  EXPECT_EQ(*value.GetDirectedEdgeId(), DirectedEdgeId({3, 4}, 0));
  EXPECT_EQ(ToKivText(check.NewValue()), "65535,2147483647:0");
}

TEST(RoadAngle, DoublesTheStoredBytes) {
  EncodingCheck<RoadAngleImpl> check;
  auto& value = check.Decode(BitWriter().U8(0xB4).U8(7));
  EXPECT_EQ(value.GetForwardAngle(), 360u);
  EXPECT_EQ(value.GetBackwardAngle(), 14u);
}

TEST(RoadDistance, RefusesATextThatReadsAsZero) {
  EncodingCheck<RoadDistanceImpl> check;
  auto& value = check.Decode(BitWriter().U32(100000));
  EXPECT_EQ(ToKivText(value), "100000");
  EXPECT_TRUE(FromKivText(value, "120m"));
  for (const char* szText : {"", "abc", "0"}) EXPECT_FALSE(FromKivText(value, szText)) << szText;
  EXPECT_EQ(ToVeskBytes(value), BitWriter().U32(120).Data());
}

TEST(RoadDistance, RoundsTheLengthOfTheWholeShapeToAtLeastOneMetre) {
  // A unit along the equator or a meridian is 0.111 m.
  const struct {
    Points vShape;
    uint32_t nMetres;
  } cases[] = {
      {{{5, 5}, {5, 5}}, 1}, {{{0, 0}, {7, 0}, {7, 7}}, 2}, {{{0, 0}, {0, 900}, {900, 900}}, 200}};
  for (const auto& c : cases) {
    OneAttributeMap map(&PolylineStdImpl::_instance, AttributeOf<PolylineStdImpl>("ShapeLine"),
                        {{EncodePolylineStd(c.vShape)}});
    RoadDistance value(&map.Reader());
    EXPECT_EQ(value.FromFeature(map.Id(0)), VESK_OK);
    EXPECT_EQ(value.GetDistance(), c.nMetres);
    EXPECT_EQ(value.FromFeature(map.Id(1)), VESK_NO_ATTRIBUTE);
    EXPECT_EQ(value.GetDistance(), 0u);
  }

  EncodingCheck<RoadDistanceImpl> shapeless;
  auto& value = shapeless.Decode(BitWriter().U32(1));
  EXPECT_EQ(value.FromFeature(shapeless.Feature()), VESK_INTERNAL_ERROR);
}

}  // namespace
}  // namespace test
