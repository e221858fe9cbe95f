#include <gtest/gtest.h>

#include "plugin/common_attr/single_name_v3_impl.h"
#include "plugin/img_road_attr/img_rd_name_v1_impl.h"
#include "plugin/img_road_attr/img_rd_name_v2_impl.h"
#include "support/plugin/multi_name_text.h"
#include "support/plugin/one_attribute_map.h"
#include "support/plugin/one_feature_map.h"
#include "support/utility/code_writers.h"
#include "support/utility/road_name_writer.h"

namespace {

using namespace test;
using namespace std::string_view_literals;

BitWriter Inline(std::string_view name) {
  return BitWriter().Flag(true).U8(name.size()).Text(name);
}

std::string NamesOf(VeskReader& reader, FeatureId id, const char* szAttribute = "Name") {
  const auto* pNames = reader.GetAttribute<AttrMultiName>(id, szAttribute);
  return pNames ? SectionsText(*pNames) : "none";
}

TEST(ImgRdNameV1, DecodesAnInlineNameButNoReferenceWithoutACodec) {
  EncodingCheck<ImgRdNameV1Impl> check(BitWriter().U32(0).Data());
  const AttrImgRdNameV1& name = check.Decode(Inline("KING'S RD"));
  EXPECT_EQ(SectionsText(name), "KING'S RD|||");
  EXPECT_EQ(ToKivText(name), "KING'S RD");
  EXPECT_EQ(SectionsText(check.Decode(Inline(""))), "|||");
  EXPECT_TRUE(check.Rejects(BitWriter().Flag(false).U32(0)));
}

TEST(ImgRdNameV1, TakesTheNameOfTheStreetThatItRefersTo) {
  MapWriter map;
  SetWriter& streets = map.AddSet({"ST"});
  SetWriter& roads = map.AddSet({"RD"});
  for (int i = 0; i < 2; ++i) {
    streets.AddFeature(BinPoint(0, 0));
    roads.AddFeature(BinPoint(0, 0));
  }
  streets.Put(1, streets.AddAttribute(AttributeOf<SingleNameV3Impl>("Street Name")),
              BitWriter().TerminatedText("ELM AVE").TerminatedText("eng"));
  const FeatIdWriter ids({{roads.Id(0), streets.Id(1)}, {roads.Id(1), streets.Id(0)}});
  const int nName = roads.AddAttribute(
      AttributeOf<ImgRdNameV1Impl>("Name", BitWriter().Sized(ids.Table()).Data()));
  for (uint32_t i = 0; i < 2; ++i) {
    roads.Put(i, nName, ids.Write(BitWriter().Flag(false), roads.Id(i), streets.Id(1 - i)));
  }
  TestDataset data;
  data.Register<SingleNameV3Impl>();
  data.Register<ImgRdNameV1Impl>();
  ASSERT_EQ(data.Open(map), VESK_OK);

  CheckStoredValue(data.Reader(), roads.Id(0), "Name");
  EXPECT_EQ(NamesOf(data.Reader(), roads.Id(0)), "ELM AVE|||");
  EXPECT_EQ(NamesOf(data.Reader(), roads.Id(1)), "|||");
}

TEST(ImgRdNameV1, AReferenceToItselfEndsWithoutAName) {
  OneFeatureMap map;
  const FeatIdWriter ids({{map.Id(), map.Id()}});
  map.With<ImgRdNameV1Impl>("Street Name", ids.Write(BitWriter().Flag(false), map.Id(), map.Id()),
                            BitWriter().Sized(ids.Table()).Data());
  EXPECT_EQ(NamesOf(map.Reader(), map.Id(), "Street Name"), "|||");
}

class ImgRdNameV2Test : public testing::Test {
 protected:
  enum Flags { kNone, kName, kNumber, kBoth };

  Bytes CommonData(std::string_view languages = "eng\0\0\0\0\0\0\0abcde"sv) const {
    return BitWriter().Append(m_names.Block()).Sized(ToBytes(languages)).Data();
  }

  // The language indexes are those of a dictionary of three.
  BitWriter Record(Flags eFlags, const std::vector<std::pair<std::string, int>>& vNames) const {
    BitWriter record = BitWriter().Bits(eFlags, 2);
    for (const auto& [strName, nLanguage] : vNames) {
      m_names.Write(record, strName).Bits(nLanguage, 2);
    }
    return record;
  }

  const RoadNameWriter m_names{{"MAIN ST", "I-80", "ZED ST", ""}, {"ZED"}};
};

TEST_F(ImgRdNameV2Test, DecodesTheNamesThatArePresentAndKeepsNoneOfTheLastRoad) {
  const std::vector<FiledValue> vRoads = {{Record(kBoth, {{"ZED ST", 0}, {"I-80", 2}})},
                                          {Record(kName, {{"MAIN ST", 1}})},
                                          {Record(kNumber, {{"I-80", 0}})},
                                          {Record(kNone, {})}};
  const char* aszExpected[] = {"ZED ST:eng||I-80:abcd|", "MAIN ST|||", "||I-80:eng|", "|||"};
  OneAttributeMap map(&ImgRdNameV2Impl::_instance,
                      AttributeOf<ImgRdNameV2Impl>("Name", CommonData()), vRoads);
  for (size_t i = 0; i < vRoads.size(); ++i) {
    EXPECT_EQ(CheckStoredValue(map.Reader(), map.Id(i), "Name"),
              static_cast<int>(vRoads[i].m_record.BitCount()));
    EXPECT_EQ(NamesOf(map.Reader(), map.Id(i)), aszExpected[i]);
  }
}

TEST_F(ImgRdNameV2Test, RefusesAnEmptyNameAndAnUnknownLanguage) {
  EncodingCheck<ImgRdNameV2Impl> check(CommonData());
  EXPECT_TRUE(check.RejectsAlone(Record(kName, {{"", 0}})));
  EXPECT_TRUE(check.RejectsAlone(Record(kNumber, {{"I-80", 3}})));
}

TEST_F(ImgRdNameV2Test, WithoutLanguagesNamesHaveNoTagAndNoIndex) {
  EncodingCheck<ImgRdNameV2Impl> check(CommonData(""));
  const ImgRdNameV2& names = check.Decode(m_names.Write(BitWriter().Bits(kName, 2), "MAIN ST"));
  EXPECT_EQ(SectionsText(names), "MAIN ST|||");
  EXPECT_EQ(names.GetON(nullptr), 0);
}

}  // namespace
