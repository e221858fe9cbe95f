#include <gtest/gtest.h>

#include "plugin/common_attr/display_class_impl.h"
#include "plugin/common_attr/feature_id_impl.h"
#include "plugin/common_attr/simple_value_string_impl.h"
#include "plugin/common_attr/speed_type_impl.h"
#include "support/plugin/encoding_check.h"

namespace test {
namespace {

TEST(SimpleValue, HoldsSixteenBytesWithoutATerminator) {
  EncodingCheck<SimpleValueImpl> check;
  const BitWriter record = BitWriter().Text("0123456789abcdef");
  auto& value = check.Decode(record);
  EXPECT_EQ(value.GetValue()[0], '0');
  EXPECT_EQ(value.GetValue(15), 'f');
  EXPECT_EQ(value.GetValue(16), 0);
  EXPECT_EQ(ToKivText(value), "0123456789abcdef");
  EXPECT_EQ(ToVeskBytes(value), record.Data());
  EXPECT_EQ(check.Copy(record), record.Data());
}

TEST(SimpleValue, CutsALongTextAndPadsAShortOne) {
  SimpleValue value(nullptr);
  EXPECT_TRUE(FromKivText(value, "0123456789abcdefghi"));
  EXPECT_EQ(ToKivText(value), "0123456789abcdef");
  EXPECT_TRUE(FromKivText(value, "xy"));
  EXPECT_EQ(ToVeskBytes(value), BitWriter().Text("xy").Append(Bytes(14)).Data());
  EXPECT_FALSE(value.FromKiv(nullptr, 2));
}

TEST(SpeedType, GivesTheSpeedAndItsCategory) {
  EncodingCheck<SpeedTypeImpl> check;
  const struct {
    int nSpeed;
    int nCategory;
  } cases[] = {{255, 1}, {34, 1}, {33, 2}, {26, 3}, {2, 15}, {0, 16}};
  for (const auto& c : cases) {
    auto& speed = check.Decode(BitWriter().U8(c.nSpeed));
    EXPECT_EQ(speed.GetSpeed(), c.nSpeed);
    EXPECT_EQ(speed.GetCategory(), c.nCategory) << c.nSpeed;
  }
}

TEST(DisplayClass, IsOneByteWithADecimalText) {
  EncodingCheck<DisplayClassImpl> check;
  auto& value = check.Decode(BitWriter().U8(200));
  EXPECT_EQ(value.GetDisplayClass(), 200);
  EXPECT_EQ(ToKivText(value), "200");

  EXPECT_TRUE(FromKivText(value, "300"));
  EXPECT_FALSE(FromKivText(value, ""));
  EXPECT_EQ(ToVeskBytes(value), Bytes{44});
  EXPECT_EQ(value.ToVesk(nullptr), -1);
}

TEST(VeskFeatId, StoresTheSetAndThenTheIndex) {
  EncodingCheck<VeskFeatIdImpl> check;
  EXPECT_FALSE(check.NewValue().GetFeatureId().IsValid());

  auto& value = check.Decode(BitWriter().Append(Bytes{1, 0, 2, 0, 0, 0}));
  EXPECT_EQ(value.GetFeatureId(), FeatureId(1, 2));
  EXPECT_EQ(ToKivText(value), "1,2");

  EXPECT_TRUE(FromKivText(value, "258,65539"));
  EXPECT_FALSE(FromKivText(value, "7"));
  EXPECT_EQ(ToVeskBytes(value), (Bytes{2, 1, 3, 0, 1, 0}));
}

}  // namespace
}  // namespace test
