/*
 * Reads records of many kinds from delimited text, writes them back and compares the two.
 * FromString answers whether it accepted the text, and ToString then shows what the record holds;
 * after a refusal that is either its defaults or the parts read before the error. Nested records
 * have a separator for each level, such as ^ between the street addresses inside a text split by
 * |. The tables of cases go through ExpectReadings, which uses a fresh record for each text.
 */
#include <gtest/gtest.h>

#include "utility/kiv/kiv_links.h"
#include "utility/kiv/kiv_multi_name.h"
#include "utility/kiv/kiv_partial_shapes.h"
#include "utility/kiv/kiv_point_address.h"
#include "utility/kiv/kiv_street_address.h"
#include "utility/kiv/kiv_zip_code.h"

namespace {

// Reads from a buffer without a terminator, so that the sanitizer sees a read past the text.
bool Read(KivObject& record, std::string_view strText) {
  const std::vector<char> vText(strText.begin(), strText.end());
  return record.FromString(vText.data(), vText.size());
}

// What a fresh record answers to a text, and what it writes afterwards.
struct Reading {
  std::string strText;
  bool bAccepted = true;
  // A text alone means that it is accepted and comes back unchanged. This initializer reads
  // strText, which therefore has to be declared first.
  std::string strAfterwards = strText;
};

template <class Record>
void ExpectReadings(const std::vector<Reading>& vReadings) {
  for (const Reading& reading : vReadings) {
    Record record;
    EXPECT_EQ(Read(record, reading.strText), reading.bAccepted) << reading.strText;
    EXPECT_EQ(record.ToString(), reading.strAfterwards) << reading.strText;
    // Each shorter start of the text is read as well, with the answer ignored, to give the
    // sanitizer input that breaks off anywhere.
    for (size_t nLength = 0; nLength < reading.strText.size(); ++nLength) {
      Read(record, reading.strText.substr(0, nLength));
    }
  }
}

TEST(KivRecords, ReadAndWriteFeatureIds) {
  // The first number has 16 bits, so 65537 becomes 1. A blank before a number and letters behind
  // it are skipped, and a field without digits counts as 0. A wrong number of fields leaves the
  // invalid id, 65535,2147483647.
  ExpectReadings<KivFeatureId>({{"12,3456"},
                                {"1,-2"},
                                {"65537, 7x", true, "1,7"},
                                {"a,b", true, "0,0"},
                                {"12", false, "65535,2147483647"},
                                {"12,34,56", false, "65535,2147483647"}});
  ExpectReadings<KivMultiFeatureIds>({{"12,3456!12,3457"}, {"1,2!3", false, "1,2"}, {"", false}});
  // With three fields both ids share the first number; with four each has its own. An empty field
  // makes its id invalid, and equal first numbers are written once: 7,1,7,2 becomes 7,1,2.
  ExpectReadings<KivDoubleFeatureIds>({{"7,1,2"},
                                       {"7,,2"},
                                       {"7,1,"},
                                       {"7,1,7,2", true, "7,1,2"},
                                       {"7,1,8,2"},
                                       {"7,1,,2", true, "7,1,"},
                                       {",,8,2", true, "8,,2"},
                                       {"7,1", false, "65535,,"}});

  KivMultiFeatureIds list({FeatureId(1, 2)});
  ASSERT_TRUE(Read(list, "3,4"));
  EXPECT_EQ(*list.GetFeatureId(1), FeatureId(3, 4));
  EXPECT_EQ(list.GetFeatureId(2), nullptr);

  KivDoubleFeatureIds pair;
  ASSERT_TRUE(Read(pair, "7,1,8,2"));
  EXPECT_EQ(pair.Get1stFeatureId(), FeatureId(7, 1));
  EXPECT_EQ(pair.Get2ndFeatureId(), FeatureId(8, 2));
}

TEST(KivRecords, ReadBackTwoFeatureIdsInOneSetOrInTwo) {
  const FeatureId kInvalid;
  const struct {
    FeatureId first, second;
    const char* szText;
  } cases[] = {
      {{3, 4}, {5, 7}, "3,4,5,7"},
      {{3, 4}, {3, 7}, "3,4,7"},
      {{0, 0}, {65534, 0xFFFFFFFE}, "0,0,65534,-2"},
      {{3, 4}, kInvalid, "3,4,"},
      {kInvalid, {5, 7}, "5,,7"},
      {kInvalid, kInvalid, "65535,,"},
  };
  for (const auto& c : cases) {
    const std::string strText = KivDoubleFeatureIds(c.first, c.second).ToString();
    EXPECT_EQ(strText, c.szText);
    KivDoubleFeatureIds pair;
    ASSERT_TRUE(Read(pair, strText)) << strText;
    EXPECT_EQ(pair.Get1stFeatureId(), c.first) << strText;
    EXPECT_EQ(pair.Get2ndFeatureId(), c.second) << strText;
  }

  // An invalid id comes back as the invalid id, whatever its parts.
  KivDoubleFeatureIds pair;
  ASSERT_TRUE(Read(pair, KivDoubleFeatureIds({65535, 4}, {5, 7}).ToString()));
  EXPECT_EQ(pair.Get1stFeatureId(), kInvalid);
  EXPECT_EQ(pair.Get2ndFeatureId(), FeatureId(5, 7));
}

TEST(KivRecords, ReadAndWriteLinks) {
  // The number behind the colon is kept in one byte: 300 - 256 = 44.
  ExpectReadings<KivUplinkRef>(
      {{"12,3456:2"}, {"12,34:300", true, "12,34:44"}, {"12:2", false, "65535,2147483647:0"}});
  // Here that number is a flag, so 256 becomes 1; cut to a byte it would be 0.
  ExpectReadings<KivDirectedEdge>({{"12,34:0"}, {"12,34:256", true, "12,34:1"}});
  ExpectReadings<KivDownLinks>({{"12,3456:1^12,99:0"}, {"1,2:1^bad", false, "1,2:1"}, {"", false}});
}

TEST(KivRecords, ReadAndWriteShapes) {
  // Coordinates are written with ten significant digits, so 37.386123456 becomes 37.38612346. The
  // 1000,1000 left by a refusal lies outside the range of degrees.
  ExpectReadings<KivPoint>({{"37.386123456,-122.08387123", true, "37.38612346,-122.0838712"},
                            {"-1.234567891e-300,1e-06"},
                            {"12.5,x", true, "12.5,0"},
                            {"12.5", false, "1000,1000"}});
  ExpectReadings<KivLineString>({{"1.5,2.5,3,4"}, {"1,2,3", false, ""}, {"", false}});
  ExpectReadings<KivPolygon>(
      {{"0,0,0,1,1,1|0.2,0.2,0.2,0.3,0.3,0.3"}, {"0,0,1,1|1,2,3", false, "0,0,1,1"}});
  ExpectReadings<KivBoundingBox>({{"10,20,11,21"}, {"1,2,3,4,5,6", false, "1000,1000,1000,1000"}});

  // BinPoint takes the longitude first, in millionths of a degree, while the text starts with the
  // latitude.
  const BinPoint point(-122083871, 37386123);
  KivLineString line(&point, 1);
  // The line is its own source here, so AddPoints must cope with its input changing while it
  // appends.
  line.AddPoints(line);
  EXPECT_EQ(line.ToString(), "37.386123,-122.083871,37.386123,-122.083871");
  EXPECT_EQ(line.ToBinPoints(), std::vector<BinPoint>(2, point));
}

TEST(KivLinearRing, IsClockwiseWithLatitudeUp) {
  KivLinearRing ring;
  EXPECT_TRUE(ring.IsClockwise());
  // Pairs are latitude, longitude. This ring runs north, east and south, which is clockwise; the
  // next one starts in the east and runs north, west and south.
  ASSERT_TRUE(Read(ring, "0,0,1,0,1,1,0,1"));
  EXPECT_TRUE(ring.IsClockwise());
  ASSERT_TRUE(Read(ring, "0,1,1,1,1,0,0,0"));
  EXPECT_FALSE(ring.IsClockwise());
}

TEST(KivRecords, ReadAndWritePartialShapes) {
  ExpectReadings<KivPartialPolyline>(
      {{"17;0,4294967295"}, {"5;1", false, "5;0,0"}, {"", false, "2147483647;0,0"}});
  // Four parts instead of five leave all defaults, while 1;258 keeps its id and 258 - 256 = 2,
  // which are stored before the short box is refused.
  ExpectReadings<KivPartialPolygon>(
      {{"17;2;10,20,11,21;0,3;4,9|12,15"},
       {"1;2;10,20,11,21;;"},
       {"1;2;10,20,11,21;", false, "2147483647;255;1000,1000,1000,1000;;"},
       {"1;258;10,20;;", false, "1;2;1000,1000,1000,1000;;"},
       {"1;2;10,20,11,21;;1,2|3", false, "1;2;10,20,11,21;;1,2"}});
}

TEST(KivRecords, ReadAndWriteAddresses) {
  // A label without digits, a missing colon or a missing coordinate drops just that entry, and
  // 100,200 is clamped to 90,180. A label of 255 characters is kept, one of 256 is not.
  ExpectReadings<KivPointAddress>({{"12-14 Main:37.123457,-122.123457!16:37.1,-122.2"},
                                   {"A:37.5,-122.25!7:100,200!8!9:1", true, "7:90,180"},
                                   {std::string(255, '0') + ":1,2"},
                                   {"1" + std::string(255, 'A') + ":1,2", false, ""}});
  // Codes come out sorted and without duplicates, and an empty code counts.
  ExpectReadings<KivZipCode>({{"b!a!b", true, "a!b"}, {"a!", true, "!a"}});
  ExpectReadings<KivStreetAddress>({{"7,1,2;3;100,198,,;,,1A,9A"},
                                    {"7,1,2;3;100,,,", true, "7,1,2;3;,,,"},
                                    {"7,1,2;3;1,2,3", false, "7,1,2;3"},
                                    {"7,1,2", false, "7,1,2;0"}});
  // The middle field picks the form of the rest: 1 for street addresses, 0 for a pair of feature
  // ids. A bad address keeps the fields before it, but without a third field the leading id is not
  // stored either.
  ExpectReadings<KivMultiStreetAddress>({{"5,77|1|7,1,2;3;100,198,101,199^7,4,4;4;,,,"},
                                         {"5,77|1|7,1,8,2;3;100,198,,"},
                                         {"1,2|0|2,8,9"},
                                         {"1,2|1|bad", false, "1,2|1|"},
                                         {"1,2|1", false, "65535,2147483647|1|"}});

  KivMultiStreetAddress road;
  const FeatureId adminIds[] = {{2, 8}, {}};
  road.SetRDId({5, 77});
  road.SetADId(adminIds);
  EXPECT_EQ(road.ToString(), "5,77|0|2,8,");
}

TEST(KivPointAddress, FindsTheNumbersThatCanBeStored) {
  // An end position is the index just behind the last digit, 2 and 5 in 12-14 B. Numbers above
  // 65535 are passed over, even 4294967297, which would wrap to 1 in 32 bits. In the last case the
  // digit ends at 256, more than a byte holds.
  const struct {
    std::string strText;
    std::vector<uint32_t> vNumbers, vEnds;
  } cases[] = {{"12-14 B", {12, 14}, {2, 5}},
               {"65536 65535 4294967297", {65535}, {11}},
               {std::string(255, 'A') + "1", {}, {}}};
  for (const auto& c : cases) {
    PANumber numbers;
    const KivString text(c.strText.data(), c.strText.size());
    EXPECT_EQ(KivPointAddress::ParsePAString(text, numbers), !c.vNumbers.empty());
    EXPECT_EQ(numbers.m_vNumbers, c.vNumbers);
    EXPECT_EQ(numbers.m_vEndPositions, c.vEnds);
  }
}

TEST(KivMultiName, GathersSectionsInUpperCaseUpToMalformedEntries) {
  // Sections come out in the order ON, AN, &R, @X, whatever the order of the text, and a count
  // covers the language tag: MAIN ST:ENG has 11 bytes. A count beyond the text, such as 99, gives
  // way to the next separator. A negative count or a missing comma ends the reading, and the names
  // before it stay.
  ExpectReadings<KivMultiName>(
      {{""},
       {"%ON=11,Main St:ENG|%AN=5,Hwy 9", true, "%ON=11,MAIN ST:ENG|%AN=5,HWY 9"},
       {"%@X=1,d|%&R=1,c|%AN=1,b|%on=1,a|%ON=0,", true, "%ON=1,A|%ON=0,|%AN=1,B|%&R=1,C|%@X=1,D"},
       {"%ON=99,A|%ON=99,B", true, "%ON=1,A|%ON=1,B"},
       {"%ON=1,A|%ON=1", true, "%ON=1,A"},
       {"%ON=-7,A", true, ""}});

  KivMultiName names;
  ASSERT_TRUE(Read(names, "%AN=10,Rue:Fr:FRA"));
  EXPECT_EQ(names.GetNames().at(0).m_strName, "RUE:FR");
  EXPECT_EQ(names.GetNames().at(0).m_strLangTag, "FRA");
}

TEST(KivMultiName, TakesOnlyAscendingOffsets) {
  const std::vector<SingleName> vNames = {{"Main", "ENG"}, {"9", ""}};
  KivMultiName names;
  // The three numbers are where AN, &R and @X start: Main falls to ON, AN is empty and 9 falls to
  // &R. They may be equal, but must neither fall nor pass the number of names, and a refusal
  // clears what an earlier Init stored. Unlike FromString, Init keeps the case.
  ASSERT_TRUE(names.Init(vNames, 1, 1, 2));
  EXPECT_EQ(names.ToString(), "%ON=8,Main:ENG|%&R=1,9");
  EXPECT_FALSE(names.Init(vNames, 2, 1, 2));
  EXPECT_FALSE(names.Init(vNames, 1, 1, 3));
  EXPECT_TRUE(names.GetNames().empty());
  EXPECT_EQ(names.GetNumOffsetEX(), 0u);
}

}  // namespace
