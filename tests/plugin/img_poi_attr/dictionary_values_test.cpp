#include <gtest/gtest.h>

#include "plugin/img_poi_attr/category_type_v1_impl.h"
#include "plugin/img_poi_attr/country_impl.h"
#include "plugin/img_poi_attr/country_v1_impl.h"
#include "plugin/img_poi_attr/font_impl.h"
#include "plugin/img_poi_attr/font_v1_impl.h"
#include "plugin/img_poi_attr/icon_feature_code_v1_impl.h"
#include "plugin/img_poi_attr/img_content_impl.h"
#include "plugin/img_poi_attr/img_content_v1_impl.h"
#include "plugin/img_poi_attr/img_sub_type_v1_impl.h"
#include "support/common/memory_input_stream.h"
#include "support/plugin/one_feature_map.h"
#include "support/utility/code_writers.h"
#include "support/utility/name_writer.h"

namespace {

using namespace test;
using namespace std::string_view_literals;

Bytes Sized(const Bytes& section) { return BitWriter().Sized(section).Data(); }

template <class Writer, class Value>
BitWriter Code(const Writer& writer, const Value& value) {
  BitWriter record;
  return writer.Write(record, value);
}

TEST(VIndexDictDecoder, IndexesAreAsWideAsTheCountOfEntries) {
  const struct {
    uint32_t nEntries, nBits;
  } cases[] = {{0, 0}, {1, 0}, {2, 2}, {3, 2}, {4, 3}, {7, 3}, {8, 4}, {256, 9}};
  VIndexDictDecoder<uint16_t> dictionary;
  for (const auto& c : cases) {
    BitWriter stored = BitWriter().U8(0).U32(2 * c.nEntries);
    for (uint32_t i = 1; i <= c.nEntries; ++i) stored.U16(1000 + i);
    MemoryInputStream file(stored.Data());
    EXPECT_EQ(dictionary.ReadFrom(&file, 1), 4 + 2 * c.nEntries);
    EXPECT_EQ(dictionary.GetIndexBits(), c.nBits) << c.nEntries;

    uint16_t nEntry = 1000;
    const Bytes last = BitWriter().Bits(0, 5).Bits(c.nEntries - 1, c.nBits).Data();
    EXPECT_TRUE(dictionary.DecodeFrom(last.data(), 5, nEntry));
    EXPECT_EQ(nEntry, 1000 + c.nEntries);
  }
  MemoryInputStream oddSize(BitWriter().U8(0).Sized({1, 2, 3}).Data());
  EXPECT_EQ(dictionary.ReadFrom(&oddSize, 1), 0u);
}

TEST(DictionaryNumber, DecodesCodesThatHaveAValue) {
  const HuffmanWriter<uint16_t> codes({7, 7, 7, 300, 65535}, CatchAll::kYes);
  EncodingCheck<ImgSubTypeV1Impl> subTypes(Sized(codes.Table()));
  EncodingCheck<IconFeatureCodeV1Impl> icons(Sized(codes.Table()));
  for (const uint16_t nValue : {7, 300, 65535}) {
    EXPECT_EQ(subTypes.Decode(Code(codes, nValue)).GetType(), nValue);
    EXPECT_EQ(icons.Decode(Code(codes, nValue)).GetFeatureCode(), nValue);
  }
  EXPECT_EQ(ToKivText(icons.Decode(Code(codes, 65535))), "65535");
  BitWriter catchAll;
  EXPECT_TRUE(subTypes.Rejects(codes.WriteCatchAll(catchAll)));
  EXPECT_EQ(LoadCommonData(subTypes.GetPlugin(), Sized({})), -1);
}

TEST(DictionaryNumber, TheOnlyValueTakesNoBits) {
  EncodingCheck<ImgSubTypeV1Impl> check(Sized(HuffmanWriter<uint16_t>({42}).Table()));
  EXPECT_EQ(check.Decode(BitWriter()).GetType(), 42);
}

TEST(FontV1, SplitsItsEntry) {
  const HuffmanWriter<uint16_t> codes({0x2C0A, 0xFFFF});
  EncodingCheck<FontV1Impl> check(Sized(codes.Table()));
  const FontV1& font = check.Decode(Code(codes, 0x2C0A));
  EXPECT_EQ(font.GetFontSize(), 10);
  EXPECT_EQ(font.GetFontStyle(), 3);
  EXPECT_EQ(font.GetIconSize(), 1);
  EXPECT_EQ(check.Decode(Code(codes, 0xFFFF)).GetFontSize(), 1023);
}

TEST(DictionaryValues, AnEmptyTableLoadsAndDecodesNothing) {
  EXPECT_TRUE(EncodingCheck<FontV1Impl>(Sized({})).Rejects(BitWriter().U32(0)));
  EXPECT_TRUE(EncodingCheck<CategoryTypeV1Impl>(Sized({})).Rejects(BitWriter().U32(0)));
}

TEST(FontV1, TakesTheFeaturesFont) {
  const FontV1Impl plugin;
  OneFeatureMap map;
  map.With<FontImpl>("Font", BitWriter().U16(2000).U8(9).U8(4));
  FontV1 font(&map.Reader(), plugin);
  EXPECT_EQ(font.FromFeature(map.Id()), VESK_OK);
  EXPECT_EQ(font.GetFontSize(), 2000);
  EXPECT_EQ(font.GetFontStyle(), 9);
  EXPECT_EQ(font.GetIconSize(), 4);

  OneFeatureMap bare;
  bare.Without<FontImpl>("Font");
  EXPECT_EQ(FontV1(&bare.Reader(), plugin).FromFeature(bare.Id()), VESK_NO_ATTRIBUTE);
}

TEST(CountryV1, SelectsACodeOfAtMostThreeCharacters) {
  EncodingCheck<CountryV1Impl> check(Sized(ToBytes("USA\0D\0\0\0CANX"sv)));
  EXPECT_EQ(ToKivText(check.Decode(BitWriter().Bits(0, 2))), "USA");
  EXPECT_STREQ(check.Decode(BitWriter().Bits(1, 2)).GetCountry(), "D");
  EXPECT_STREQ(check.Decode(BitWriter().Bits(2, 2)).GetCountry(), "CAN");
  EXPECT_TRUE(check.RejectsAlone(BitWriter().Bits(3, 2)));
  EXPECT_EQ(LoadCommonData(check.GetPlugin(), Sized(Bytes(10))), -1);

  EXPECT_STREQ(EncodingCheck<CountryV1Impl>(Sized({})).Decode(BitWriter()).GetCountry(), "");
  EXPECT_TRUE(CountryV1Impl::CountryTag("CANADA") == CountryV1Impl::CountryTag("CAN"));
}

TEST(CategoryTypeV1, SpellsItsSubTypeFromTwoNumbers) {
  const GroupWriter parts({12, 0, 3, -65, 7, -98, 5});
  const auto record = [&](uint32_t nMainIndex, int32_t nMajor, int32_t nMinor) {
    return BitWriter().Bits(nMainIndex, 2).Append(Code(parts, nMajor)).Append(Code(parts, nMinor));
  };
  EncodingCheck<CategoryTypeV1Impl> check(BitWriter().Sized(parts.Table()).Sized({4, 9}).Data());
  const struct {
    int32_t nMajor, nMinor;
    const char* szText;
  } cases[] = {{12, 0, "12"}, {12, 3, "12.3"}, {-65, 0, "A"}, {7, -98, "7.b"}};
  for (const auto& c : cases) {
    const CategoryTypeV1& category = check.Decode(record(1, c.nMajor, c.nMinor));
    EXPECT_EQ(category.GetMainType(), 9);
    EXPECT_STREQ(category.GetSubType(), c.szText);
  }
  EXPECT_TRUE(check.Rejects(record(1, 0, 5)));
  EXPECT_TRUE(check.Rejects(record(2, 12, 3)));
}

TEST(ImgContentV1, DecodesDictionaryWordsAndLiteralOnes) {
  const NameWriter names({"Exit 12 North", "Jo's Exit"}, {"Jo's"});
  EncodingCheck<ImgContentV1Impl> check(names.Block());
  EXPECT_STREQ(check.Decode(Code(names, "Exit 12 North")).GetImgContent(), "Exit 12 North");
  EXPECT_EQ(ToKivText(check.Decode(Code(names, "Jo's Exit"))), "Jo\\4s Exit");
}

TEST(ImgContentV1, AnEmptyCodecGivesEmptyTextsButMeasuresTheirCodes) {
  const NameWriter names({"Exit", "North"});
  Bytes block = names.Block();
  std::fill_n(block.begin(), sizeof(uint32_t), 0);
  OneFeatureMap map;
  map.With<ImgContentV1Impl>("Content", Code(names, "Exit North"), block);
  map.With<FontImpl>("Font", BitWriter().U16(2000).U8(9).U8(4));
  const auto* pContent = map.Reader().GetAttribute<AttrImgContent>(map.Id(), "Content");
  ASSERT_NE(pContent, nullptr);
  EXPECT_STREQ(pContent->GetImgContent(), "");
  const auto* pFont = map.Reader().GetAttribute<AttrFont>(map.Id(), "Font");
  ASSERT_NE(pFont, nullptr);
  EXPECT_EQ(pFont->GetFontSize(), 2000);
}

TEST(ImgContentV1, TakesTheFeaturesNameOnlyIfThatIsAnImagesContent) {
  const auto taken = [](OneFeatureMap& map) -> std::string {
    const ImgContentV1Impl plugin;
    ImgContentV1 content(&map.Reader(), plugin);
    EXPECT_EQ(content.FromFeature(map.Id()), VESK_OK);
    return content.GetImgContent();
  };
  const BitWriter text = BitWriter().TerminatedText("A1");
  EXPECT_EQ(taken(OneFeatureMap().With<ImgContentImpl>("Name", text)), "A1");
  EXPECT_EQ(taken(OneFeatureMap().With<CountryImpl>("Name", text)), "");
}

}  // namespace
