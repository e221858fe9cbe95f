#include <gtest/gtest.h>

#include "plugin/la_attr/at4_impl.h"
#include "plugin/la_attr/at4_v1_impl.h"
#include "plugin/la_attr/feature_code_impl.h"
#include "plugin/la_attr/theme_code_impl.h"
#include "plugin/la_attr/theme_code_v1_impl.h"
#include "support/plugin/encoding_check.h"

namespace {

using namespace test;

TEST(FeatureCode, TakesSixteenBits) {
  EncodingCheck<FeatureCodeImpl> check;
  const BitWriter record = BitWriter().Append(Bytes{0x34, 0x92});
  EXPECT_EQ(check.Decode(record).GetFeatureCode(), 0x9234);
  EXPECT_EQ(check.Copy(record), record.Data());
}

TEST(ThemeCode, HasACountryOnlyWhereOneIsStored) {
  EncodingCheck<ThemeCodeImpl> check;
  const ThemeCode& theme = check.Decode(BitWriter().U8(7).Text("EUN"));
  EXPECT_EQ(theme.GetThemeCode(), 7);
  EXPECT_STREQ(theme.GetCountry(), "EUN");
  EXPECT_EQ(check.Decode(BitWriter().U32(7)).GetCountry(), nullptr);

  EncodingCheck<ThemeCodeV1Impl> compact;
  const ThemeCodeV1& bareTheme = compact.Decode(BitWriter().U8(200));
  EXPECT_EQ(bareTheme.GetThemeCode(), 200);
  EXPECT_EQ(bareTheme.GetCountry(), nullptr);
}

TEST(AT4Std, DecodesAndWritesATextWithoutEscapes) {
  EncodingCheck<AT4StdImpl> check;
  const BitWriter record = BitWriter().TerminatedText("A'B");
  AT4Std& value = check.Decode(record);
  EXPECT_FALSE(FromKivText(value, ""));
  EXPECT_STREQ(value.GetValueString(), "A'B");
  EXPECT_EQ(ToKivText(value), "A'B");
  EXPECT_EQ(ToVeskBytes(value), record.Data());
  EXPECT_EQ(check.Copy(record), record.Data());
  EXPECT_STREQ(check.Decode(BitWriter().TerminatedText("")).GetValueString(), "");
}

TEST(AT4V1, GivesItsNumberInDecimal) {
  EncodingCheck<AT4V1Impl> check;
  EXPECT_STREQ(check.NewValue().GetValueString(), "");
  EXPECT_STREQ(check.Decode(BitWriter().U8(123)).GetValueString(), "123");
  const Bytes largest = {0x8F, 0xFF, 0xFF, 0xFF, 0x7F};
  EXPECT_STREQ(check.Decode(BitWriter().Append(largest)).GetValueString(), "4294967295");
  EXPECT_TRUE(check.Rejects(BitWriter().Append(Bytes(30, 0x80))));
}

}  // namespace
