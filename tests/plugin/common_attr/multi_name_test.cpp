/*
 * Checks lists of names in four sections, in the plain encoding and in the coded V1 one, through
 * decoding, KIV text, writing and copying between features. SectionsText shows a list with "|"
 * between sections and "," between names, so "|||" is an empty list. The tests also fix what
 * happens to the old content of a value when a parse or copy fails, and which refused records can
 * still be measured.
 */
#include <gtest/gtest.h>

#include "common/kiv/kiv_pre_coder.h"
#include "common/stream/vesk_memory_file.h"
#include "plugin/common_attr/display_class_impl.h"
#include "plugin/common_attr/multi_name_std_impl.h"
#include "plugin/common_attr/multi_name_v1_impl.h"
#include "plugin/common_attr/multi_name_v3_impl.h"
#include "support/plugin/multi_name_text.h"
#include "support/plugin/multi_name_writers.h"
#include "support/plugin/one_attribute_map.h"
#include "support/plugin/one_feature_map.h"

namespace {

using namespace test;
using namespace std::string_view_literals;

const NameSections kHighway = {{{{"OLD ROAD", "eng"}}, {}, {{"I-80", ""}, {"OLD 6", "eng"}}}};
const NameSections kLane = {{{{"ELM ROAD", "eng"}}, {{"ULMENWEG", "ger"}}}};

// Restore changes the text in place. A failed restore is reported, but the text is still returned
// for the caller's comparison.
std::string RestoredKivText(const AttrValue& value) {
  std::string strText = ToKivText(value);
  EXPECT_TRUE(KivPreCoder::Restore(strText));
  return strText;
}

TEST(PlainMultiName, DecodesAndWritesItsSections) {
  // The first byte is the number of names, 3; the next three say where the second, third and
  // fourth sections begin. With 1, 2, 2 the third section is empty. The escape before "12b" is
  // written with three octal digits, since a shorter one would swallow the digits of the name.
  const BitWriter record = BitWriter().Align().Text("\3\1\2\2ABC\0eng\0XY\0\00012b\0\0"sv);
  EncodingCheck<MultiNameStdImpl> check;
  const MultiNameStd& names = check.Decode(record);
  EXPECT_EQ(SectionsText(names), "ABC:eng|XY||12b");
  // The number after "=" is the length of the section's text: "ABC:eng" has 7 characters.
  EXPECT_EQ(RestoredKivText(names), "%ON=7,ABC:eng|%AN=2,XY|%@X=3,12b");
  EXPECT_EQ(ToVeskBytes(names), record.Data());
  EXPECT_EQ(check.Copy(record), record.Data());

  EncodingCheck<MultiNameV3Impl> readOnly;
  EXPECT_EQ(SectionsText(readOnly.Decode(record)), "ABC:eng|XY||12b");
  EXPECT_EQ(SectionsText(readOnly.Decode(PlainMultiNameRecord({}))), "|||");
}

TEST(PlainMultiName, RefusesSectionsThatAreOutOfOrderOrBeyondTheListButMeasuresThem) {
  EncodingCheck<MultiNameV3Impl> readOnly;
  EncodingCheck<MultiNameStdImpl> check;
  // With two names, the starts 1, 0, 1 and 0, 1, 0 run backwards, and 1, 1, 3 points past the
  // list. The names themselves are well formed, so the size can still be found. The last byte
  // differs in each header and marks the case in a failure.
  for (const Bytes& header : {Bytes{2, 1, 0, 1}, Bytes{2, 0, 1, 0}, Bytes{2, 1, 1, 3}}) {
    const BitWriter record = BitWriter().Align().Append(header).Text("A\0\0B\0\0"sv);
    EXPECT_TRUE(readOnly.RejectsAlone(record)) << int{header[3]};
    EXPECT_TRUE(check.RejectsAlone(record)) << int{header[3]};
  }
}

TEST(MultiNameStd, ParsesItsTextIntoUpperCaseSections) {
  MultiNameStd names(nullptr);
  // The sections may come in any order, and the tag is raised to capitals along with the name.
  ASSERT_TRUE(FromKivText(names, "%&R=2,a1|%AN=2,XY|%ON=7,ABC:eng"));
  // An empty text is refused and leaves the earlier names in place, as the next line shows. The
  // text with too many names below also fails, but empties the list.
  EXPECT_FALSE(FromKivText(names, ""));
  EXPECT_EQ(SectionsText(names), "ABC:ENG|XY|A1|");

  std::string strTooMany = "%ON=1,A";
  // Makes 256 names with the first one, one more than the count byte of a plain record can hold.
  for (int i = 0; i < 255; ++i) strTooMany += "|%ON=1,A";
  EXPECT_FALSE(FromKivText(names, strTooMany));
  EXPECT_EQ(SectionsText(names), "|||");
}

TEST(MultiNameStd, DoesNotWriteAnEmptyNameNorATextThatWouldNotReadBack) {
  EncodingCheck<MultiNameStdImpl> check;
  // The same file serves every case, so its length of 0 shows that none of the refused writes left
  // a byte behind.
  VeskMemoryFile out;
  EXPECT_EQ(check.Decode(PlainMultiNameRecord({{{{"", "eng"}}}})).ToVesk(&out), -1);
  EXPECT_EQ(out.GetDataLength(), 0u);

  // A refused name after a sound one leaves nothing of the list behind.
  MultiNameStd names(nullptr);
  for (const std::string_view text :
       {"%ON=3,A\0B"sv, "%ON=2,A|%AN=6,B:e\0g"sv, "%ON=1,A|%AN=3,B\0C"sv}) {
    // Parsing accepts a NUL inside a name or tag, and only writing refuses it: in the stored form
    // a NUL ends the text, so "A\0B" would read back as "A". The size is printed as the mark of
    // the case.
    ASSERT_TRUE(FromKivText(names, text));
    EXPECT_EQ(names.ToVesk(&out), -1) << text.size();
    EXPECT_EQ(out.GetDataLength(), 0u) << text.size();
  }
}

TEST(MultiNameV1, DecodesThreeSections) {
  const MultiNameV1Writer writer({kHighway, kLane});
  EncodingCheck<MultiNameV1Impl> check(writer.CommonData());
  EXPECT_EQ(SectionsText(check.Decode(writer.Record(kHighway))), "OLD ROAD:eng||I-80,OLD 6:eng|");
  EXPECT_EQ(RestoredKivText(check.Decode(writer.Record(kLane))),
            "%ON=12,ELM ROAD:eng|%AN=12,ULMENWEG:ger");
}

TEST(MultiNameV1, RefusesAnEmptyListAnEmptyNameAndCountsBeyondAByte) {
  const NameSections emptyName = {{{{"", "eng"}}}};
  const std::vector<SingleName> vMany(129, {"A", "eng"});
  // The counts add up to 258, which is 2 modulo 256, so the stored end looks plausible and only
  // the sum gives it away.
  const NameSections tooMany = {vMany, vMany};
  const MultiNameV1Writer writer({{}, emptyName, tooMany});
  EncodingCheck<MultiNameV1Impl> check(writer.CommonData());
  EXPECT_TRUE(check.RejectsAlone(writer.Record(emptyName)));
  // 129 + 129 names end at 2, in 8 bits.
  EXPECT_TRUE(check.RejectsAlone(writer.Record(tooMany, 2)));

  const BitWriter emptyList = writer.Record({});
  EXPECT_TRUE(check.RejectsAlone(emptyList));
  // An empty list is refused as a value but keeps its exact size, so that attributes behind it can
  // still be reached.
  EXPECT_EQ(check.GetPlugin().BitSize(nullptr, {}, emptyList.Data().data(), 0, 0),
            static_cast<int>(emptyList.BitCount()));
}

TEST(MultiNameV1, WithoutWordsHasNoValuesAndNoSizeToFindThoseBehindIt) {
  const BitWriter record = BitWriter().U16(0x1234);
  OneFeatureMap map;
  map.With<MultiNameV1Impl>("Name", record, {0, 0});
  map.With<DisplayClassImpl>("Class", BitWriter().U8(5));
  EXPECT_EQ(map.Reader().GetAttribute<AttrMultiName>(map.Id(), "Name"), nullptr);
  // The class value is sound, but it is stored behind the names, and without their size its
  // position is unknown.
  EXPECT_EQ(map.Reader().GetAttribute<AttrPriority>(map.Id(), "Class"), nullptr);

  EncodingCheck<MultiNameV1Impl> check({0, 0});
  // Three bits in front make the record start inside a byte, matching the bit offset 3 passed
  // below.
  const Bytes stored = BitWriter().Bits(0, 3).Append(record).Data();
  EXPECT_EQ(check.GetPlugin().BitSize(nullptr, {}, stored.data(), 0, 3), -1);
}

TEST(MultiNameV1, CopiesAndComparesAFeaturesNamesWithoutItsExitNumbers) {
  const SingleName a = {"A", "eng"};
  const SingleName b = {"B", ""};
  const SingleName exit = {"12", ""};
  // The first two lists differ only in the fourth section, which a copy leaves out, so both equal
  // the copy. The others differ in one thing each: the section of B, its tag, its case, or a
  // further B. The last holds nothing but an exit number.
  const NameSections lists[] = {{{{a}, {b}, {}, {exit}}}, {{{a}, {b}}},         {{{a}, {}, {b}}},
                                {{{a}, {{"B", "eng"}}}},  {{{a}, {{"b", ""}}}}, {{{a}, {b}, {b}}},
                                {{{}, {}, {}, {exit}}}};
  std::vector<FiledValue> vValues;
  for (const NameSections& list : lists) vValues.push_back({PlainMultiNameRecord(list)});
  OneAttributeMap map(&MultiNameStdImpl::_instance, AttributeOf<MultiNameStdImpl>("Name"), vValues);

  const MultiNameV1Impl plugin;
  MultiNameV1 names(&map.Reader(), plugin);
  ASSERT_EQ(names.FromFeature(map.Id(0)), VESK_OK);
  EXPECT_EQ(SectionsText(names), "A:eng|B||");
  // Runs one past the filed values on purpose: index 7 has no names and must not compare equal.
  for (size_t i = 0; i <= vValues.size(); ++i) {
    EXPECT_EQ(names.EqualTo(&map.Reader(), map.Id(i)), i <= 1) << i;
  }
  // A feature with only an exit number counts as having no names, and the failed copy empties the
  // list instead of keeping the old names.
  EXPECT_EQ(names.FromFeature(map.Id(6)), VESK_NO_ATTRIBUTE);
  EXPECT_EQ(SectionsText(names), "|||");
  EXPECT_EQ(names.FromFeature(map.Id(7)), VESK_NO_ATTRIBUTE);
}

TEST(MultiNameV1, CopiesAndComparesWhenItIsTheReadersOwnValue) {
  const MultiNameV1Writer writer({kHighway, kLane});
  OneAttributeMap map(&MultiNameV1Impl::_instance,
                      AttributeOf<MultiNameV1Impl>("Name", writer.CommonData()),
                      {{writer.Record(kHighway)}, {writer.Record(kLane)}});
  auto* pNames = map.Reader().GetAttribute<AttrMultiName>(map.Id(0), "Name");
  ASSERT_NE(pNames, nullptr);
  // The reader hands out its own object, so decoding feature 1 into that object for the comparison
  // would compare the value with itself and give true.
  EXPECT_FALSE(pNames->EqualTo(&map.Reader(), map.Id(1)));
  // Source and target may be the same object here, so the copy must not clear the target before it
  // has taken the names.
  EXPECT_EQ(pNames->FromFeature(map.Id(1)), VESK_OK);
  EXPECT_EQ(SectionsText(*pNames), "ELM ROAD:eng|ULMENWEG:ger||");
}

}  // namespace
