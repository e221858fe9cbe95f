#include <gmock/gmock.h>

#include "common/stream/vesk_memory_file.h"
#include "plugin/common_attr/speed_type_impl.h"
#include "plugin/img_poi_attr/camera_info_comp_std_impl.h"
#include "plugin/img_poi_attr/camera_info_std_impl.h"
#include "plugin/img_poi_attr/category_type_impl.h"
#include "plugin/img_poi_attr/country_impl.h"
#include "plugin/img_poi_attr/direction_impl.h"
#include "plugin/img_poi_attr/font_impl.h"
#include "plugin/img_poi_attr/img_content_impl.h"
#include "plugin/img_poi_attr/img_poi_attrs_impl.h"
#include "plugin/rf_attr/speed_limit_std_impl.h"
#include "support/plugin/one_feature_map.h"

namespace {

using namespace test;
using namespace std::string_view_literals;
using testing::ElementsAre;

TEST(CategoryType, DecodesAndWritesBothTypesButWritesNoEmptySubType) {
  EncodingCheck<CategoryTypeImpl> check;
  const BitWriter record = BitWriter().Align().U8(0).TerminatedText("12.3");
  const CategoryType& category = check.Decode(record);
  EXPECT_EQ(category.GetMainType(), 0);
  EXPECT_STREQ(category.GetSubType(), "12.3");
  EXPECT_EQ(ToVeskBytes(category), record.Data());
  EXPECT_EQ(check.Copy(record), record.Data());

  const CategoryType& bare = check.Decode(BitWriter().Align().U8(200).TerminatedText(""));
  EXPECT_EQ(bare.GetMainType(), 200);
  VeskMemoryFile out;
  EXPECT_EQ(bare.ToVesk(&out), -1);
  EXPECT_EQ(out.GetDataLength(), 0u);
}

TEST(Font, IsUnsetUntilItIsDecoded) {
  EncodingCheck<FontImpl> check;
  const auto fields = [](const AttrFont& font) {
    return std::vector<int>{font.GetFontSize(), font.GetFontStyle(), font.GetIconSize()};
  };
  EXPECT_THAT(fields(check.NewValue()), ElementsAre(0, -1, -1));
  EXPECT_THAT(fields(check.Decode(BitWriter().Append(Bytes{0x0C, 0x01, 0xFF, 0x01}))),
              ElementsAre(268, 255, 1));
}

TEST(ImgPoiAttrs, HoldsTwoCodesInOneByte) {
  EncodingCheck<ImgPoiAttrsImpl> check;
  const ImgPoiAttrs& codes = check.Decode(BitWriter().U8(0xC3));
  EXPECT_EQ(codes.GetAC(), 3);
  EXPECT_EQ(codes.GetDC(), 12);
  EXPECT_EQ(ToKivText(codes), "3,12");
  EXPECT_EQ(ToVeskBytes(codes), Bytes{0xC3});
}

TEST(PlainText, IsEscapedOnlyOnItsWayOutAndWrittenOnlyIfItReadsBack) {
  const BitWriter record = BitWriter().TerminatedText("Jo's");
  EncodingCheck<CountryImpl> country;
  EXPECT_STREQ(country.Decode(record).GetCountry(), "Jo's");

  EncodingCheck<ImgContentImpl> check;
  ImgContent& content = check.Decode(record);
  EXPECT_EQ(ToKivText(content), "Jo\\4s");
  EXPECT_EQ(ToVeskBytes(content), record.Data());
  ASSERT_TRUE(FromKivText(content, "a\\4b"));
  EXPECT_STREQ(content.GetImgContent(), "a\\4b");

  // These align the stream before they refuse.
  EXPECT_EQ(BitsOfRefusedWrite(check.NewValue()), 5u);
  ASSERT_TRUE(FromKivText(content, "a\0b"sv));
  EXPECT_EQ(BitsOfRefusedWrite(content), 5u);
}

TEST(Direction, DecodesAListOfTwelveBitValues) {
  EncodingCheck<DirectionImpl> check;
  const BitWriter record = BitWriter().Align().U16(2).U16(90).U16(4095);
  const uint16_t* pValues = nullptr;
  ASSERT_EQ(check.Decode(record).GetDirection(&pValues), 2u);
  EXPECT_THAT(std::vector(pValues, pValues + 2), ElementsAre(90, 4095));
  EXPECT_EQ(check.Copy(record), record.Data());

  EXPECT_EQ(check.Decode(BitWriter().Align().U16(0)).GetDirection(&pValues), 0u);
  EXPECT_EQ(pValues, nullptr);
  EXPECT_TRUE(check.RejectsAlone(BitWriter().Align().U16(1).U16(4096)));
  EXPECT_TRUE(check.Rejects(BitWriter().Align().U16(0xFFFF).U16(1)));
}

std::vector<int> Fields(const AttrCameraInfoComp& camera) {
  return {camera.GetAngle(), camera.GetSpeedLimit(), camera.GetSpeedCategory()};
}

TEST(CameraInfo, DecodesBothForms) {
  EncodingCheck<CameraInfoStdImpl> single;
  EXPECT_EQ(single.Decode(BitWriter().U16(0xBEEF)).GetCameraInfo(), 0xBEEF);
  EncodingCheck<CameraInfoCompStdImpl> check;
  const BitWriter record = BitWriter().U16(270).U16(50).U16(0xFFFF);
  EXPECT_THAT(Fields(check.Decode(record)), ElementsAre(270, 50, 0xFFFF));
  EXPECT_EQ(check.Copy(record), record.Data());
}

class Angle : public EncodedValue<AttrAngle> {
 public:
  using EncodedValue::EncodedValue;
  uint16_t GetAngle() const override { return m_nAngle; }

 private:
  int Decode(RecordCursor& in) override {
    m_nAngle = in.U16();
    return in.BitsRead();
  }

  uint16_t m_nAngle = 0;
};

class AngleImpl : public Encoding<AngleImpl, Angle, FixedWidth<16>> {
 public:
  static constexpr EncodingId kId{"Angle", 0x03000000};
};

TEST(CameraInfo, IsMadeOfWhatTheFeatureHas) {
  const auto made = [](OneFeatureMap& map, VESK_RESULT_CODE nExpected = VESK_OK) {
    AttrCameraInfoCompStd camera(&map.Reader());
    EXPECT_EQ(camera.FromFeature(map.Id()), nExpected);
    return Fields(camera);
  };
  const BitWriter limits = BitWriter().Append(Bytes{2, 50, 2, 70, 3});
  EXPECT_THAT(made(OneFeatureMap().With<SpeedLimitStdImpl>("Speed Limit", limits)),
              ElementsAre(0xFFFF, 50, 0xFFFF));
  EXPECT_THAT(made(OneFeatureMap()
                       .With<AngleImpl>("Angle", BitWriter().U16(270))
                       .With<SpeedLimitStdImpl>("Speed Limit", BitWriter().U8(0))
                       .With<SpeedTypeImpl>("Speed Category", BitWriter().U8(30))),
              ElementsAre(270, 0xFFFF, 30));
  EXPECT_THAT(
      made(OneFeatureMap().With<SpeedTypeImpl>("Angle", BitWriter().U8(9)), VESK_NO_ATTRIBUTE),
      ElementsAre(0xFFFF, 0xFFFF, 0xFFFF));
}

}  // namespace
