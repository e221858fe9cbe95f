// The rules of street search that need no map.
#include <gmock/gmock.h>

#include "plugin/geometry_attr/polyline_std_impl.h"
#include "quilo/geocoding/rd_searcher.h"
#include "quilo/geocoding/street_line.h"
#include "quilo/geocoding/street_match.h"
#include "support/plugin/encoding_check.h"
#include "support/plugin/shape_writers.h"
#include "utility/text/geocode_string_utils.h"

namespace test {
namespace {

using testing::ElementsAre;

// kExact and kFuzzy both find the query anywhere in the name, while kPrefix wants it at the start:
// AIN sits one byte into MAIN, so it passes the first two and fails the third. Case is not folded.
TEST(StreetMatch, ComparesBytesAnywhereOrAtTheStart) {
  const struct {
    const char* szQuery;
    const char* szName;
    bool bAnywhere, bAtStart;
  } cases[] = {{"", "", true, true},
               {"MA", "MAIN", true, true},
               {"AIN", "MAIN", true, false},
               {"MAINE", "MAIN", false, false},
               {"main", "MAIN", false, false}};
  for (const auto& c : cases) {
    const auto matches = [&](QueryType eType) {
      return StreetMatchFactory::GetStretMatch(eType)->Match(c.szQuery, c.szName);
    };
    EXPECT_EQ(matches(QueryType::kExact), c.bAnywhere) << c.szQuery;
    EXPECT_EQ(matches(QueryType::kFuzzy), c.bAnywhere) << c.szQuery;
    EXPECT_EQ(matches(QueryType::kPrefix), c.bAtStart) << c.szQuery;
  }
  // The values 0 and 4 get a null matcher and no default one, so a caller holding an unchecked
  // value must test the pointer before calling Match.
  EXPECT_EQ(StreetMatchFactory::GetStretMatch(QueryType{0}), nullptr);
  EXPECT_EQ(StreetMatchFactory::GetStretMatch(QueryType{4}), nullptr);
}

TEST(MatchStreetName, GradesByPrefixAbbreviationAndDirection) {
  const struct {
    const char* szName;
    const char* szQuery;
    NameGrade eGrade;
  } cases[] = {{"MAIN ST", "MAI", kStrongMatch},
               {"MAIN STREET PL", "MAIN STREET", kStrongMatch},
               // The whole name, as good as the longer one that begins with the text as typed.
               {"MAIN ST", "MAIN STREET", kStrongMatch},
               {"MAIN ST PL", "MAIN STREET", kWeakMatch},
               {"N MAIN ST", "MAIN ST", kWeakMatch},
               {"N MAIN ST", "MAIN STREET", kWeakMatch},
               {"MAIN ST", "NORTH MAIN STREET", kWeakMatch},
               {"N MAIN ST", "NORTH MAIN ST", kStrongMatch},
               {"N MAIN ST", "MAIN ST NORTH", kStrongMatch},
               {"S MAIN ST", "NORTH MAIN ST", kWeakMatch},
               // A name's direction is read at either end, as the text's is.
               {"MAIN ST N", "NORTH MAIN ST", kStrongMatch},
               {"MAIN ST N", "MAIN STREET NORTH", kStrongMatch},
               {"MAIN ST N", "MAIN STREET N", kStrongMatch},
               {"MAIN ST N", "MAIN STREET", kWeakMatch},
               {"MAIN ST S", "N MAIN ST", kWeakMatch},
               {"MAIN ST", "ELM ST", kNoMatch}};
  for (const auto& c : cases) {
    // The text goes in both as typed and normalized because the grade depends on which of them
    // fits. MAIN STREET as typed begins MAIN STREET PL, a strong match, but it fits MAIN ST PL
    // only through its abbreviated form, a weak one.
    std::string strNormal;
    GeocodeStringUtils::NormalizeStreetName(c.szQuery, strNormal);
    EXPECT_EQ(MatchStreetName(c.szName, c.szQuery, strNormal), c.eGrade)
        << c.szName << '/' << c.szQuery;
  }
}

TEST(ParseKey, SplitsAtTwelveBitsAndKeepsLowBitsAlreadySet) {
  // The starting values show what survives. The high part is replaced: 0x12345 >> 12 is 0x12, and
  // the 7 is gone. The low part is merged: 0x345 | 0x008 is 0x34D, with the 0xF000 bits dropped. A
  // caller who wants the plain low bits has to pass in zero.
  unsigned nHigh = 7, nLow = 0xF008;
  ParseKey(0x12345, nHigh, nLow);
  EXPECT_EQ(nHigh, 0x12u);
  EXPECT_EQ(nLow, 0x34Du);
}

// A number needs a street after it, so 12 alone is taken as the street. With @ the first street is
// the main one, but with AND AT it is the last: ELM ST AND AT BROADWAY gives BROADWAY, crossed by
// ELM ST.
TEST(SplitStreetLine, FindsNumberStreetAndCrossStreet) {
  const struct {
    const char* szLine;
    const char* szParts;
  } cases[] = {{"", "||"},
               {"12", "|12|"},
               {"12 MAIN ST.", "12|MAIN ST|"},
               {"#12-14  O'HARE RD", "12-14|O HARE RD|"},
               {"5TH AVE", "|5TH AVE|"},
               {"MAIN ST @ ELM ST", "|MAIN ST|ELM ST"},
               {"ELM ST AND AT BROADWAY", "|BROADWAY|ELM ST"},
               {"AT HOME ST", "|AT HOME ST|"},
               {"7 AT ELM", "7|ELM|"}};
  for (const auto& c : cases) {
    // Old text in the three outputs shows that each is overwritten even when the line has no such
    // part.
    std::string strStreet = "old", strCross = "old", strNumber = "old";
    SplitStreetLine(c.szLine, strStreet, strCross, strNumber);
    EXPECT_EQ(strNumber + '|' + strStreet + '|' + strCross, c.szParts) << c.szLine;
  }
}

TEST(DoorRange, WidensByValueAndKeepsTheTexts) {
  DoorRange range;
  EXPECT_FALSE(range.IsValid());
  range.Merge({"12", ""});
  EXPECT_TRUE(range.IsValid());
  range.Merge({"", "14"});
  // Ends are compared by value: as text, 9A would sort after 12 and 100B before 14, and neither
  // would widen the range. The 10 to 20 that follows lies inside and changes nothing.
  range.Merge({"9A", "100B"});
  range.Merge({"10", "20"});
  EXPECT_EQ(range.m_strLow + '-' + range.m_strHigh, "9A-100B");
}

TEST(IsInDoorNumberRange, HeedsParityPrefixAndDirection) {
  constexpr double kOutside = -1;
  // The fraction runs from the range's first number: 12 gives (12 - 10) / 10 = 0.2 in 10 to 20,
  // but (20 - 12) / 10 = 0.8 in 20 to 10. A range of one number has no length to divide by and
  // gives 0.5. The last two cases need more than 32 bits: 4294967308 is 2^32 + 12 and would wrap
  // to 12, and a span of 4000000000 overflows a signed int.
  const struct {
    const char* szNumber;
    HouseNumberRange range;
    double dFraction;
  } cases[] = {{"12", {"10", "20", kSchemeEven}, 0.2},
               {"12", {"20", "10", kSchemeEven}, 0.8},
               {"13", {"10", "20", kSchemeEven}, kOutside},
               {"12", {"10", "20", kSchemeOdd}, kOutside},
               {"13", {"10", "20", kSchemeMixed}, 0.3},
               {"22", {"10", "20", kSchemeEven}, kOutside},
               {"12", {"12", "12", kSchemeEven}, 0.5},
               {"N12", {"n10", "N20", kSchemeEven}, 0.2},
               {"n12", {"N10", "N20", kSchemeEven}, kOutside},
               {"12A", {"10", "20", kSchemeMixed}, kOutside},
               {"12A", {"12A", "12A", kSchemeMixed}, 0.5},
               {"4294967308", {"10", "20", kSchemeMixed}, kOutside},
               {"0", {"-2000000000", "2000000000", kSchemeMixed}, 0.5}};
  for (const auto& c : cases) {
    StreetAddress address;
    address.m_strHouseNumber = c.szNumber;
    // Starting from 0 shows that a refusal writes -1 itself and does not leave the caller's value
    // in place.
    double dFraction = 0;
    EXPECT_EQ(RdSearcher::IsInDoorNumberRange(&address, c.range, dFraction),
              c.dFraction != kOutside)
        << c.szNumber;
    EXPECT_THAT(dFraction, testing::DoubleEq(c.dFraction)) << c.szNumber;
  }
}

TEST(GetDoorNumberLocation, GoesTheShorterWayAcrossTheMeridian) {
  EncodingCheck<PolylineStdImpl> check;
  const PolylineStd& road = check.Decode(
      EncodePolylineStd({{179998000, 51915000}, {-179998000, 51915000}, {-179994000, 51915000}}));
  // Two segments of 275 metres; a number stays 14 metres from the end.
  const struct {
    double dFraction;
    int32_t nLon;
  } cases[] = {{0.125, 179999000}, {0.375, -179999000}, {1, -179994204}};
  // The first segment spans 4000 units across the meridian. An eighth of the whole road is a
  // quarter of that segment, 1000 units past 179998000; three eighths is 3000 units, which passes
  // 180000000 and wraps to -179999000. At fraction 1 the point stops about 204 units short of the
  // end, which is the 14 metres.
  for (const auto& c : cases) {
    BinPoint point;
    ASSERT_TRUE(RdSearcher::GetDoorNumberLocation(&road, c.dFraction, point)) << c.dFraction;
    EXPECT_NEAR(point.m_nX, c.nLon, 10) << c.dFraction;
    EXPECT_EQ(point.m_nY, 51915000) << c.dFraction;
  }
}

TEST(RdSearcher, TakesTheFirstAlternativeOfEachTaggedName) {
  const struct {
    const char* szText;
    std::set<std::string> names;
  } cases[] = {
      {"%on=eng,Main St|Main Street%AN=ENG,Broadway%&R=,US 1", {"MAIN ST", "BROADWAY", "US 1"}},
      {"%AN=ENG,Broadway", {"BROADWAY"}},
      {"Elm%ON=ENG", {}},
      {"%ON", {}}};
  for (const auto& c : cases) {
    std::set<std::string> names;
    // Tags are read in either case and names come out in upper case. Text before the first % is no
    // name, and a tag without a comma gives none.
    RdSearcher(nullptr).ParseStreetName(c.szText, names);
    EXPECT_EQ(names, c.names) << c.szText;
  }
}

TEST(RdSearcher, SplitsAtAnyDelimiterWithoutAnEmptyLastPiece) {
  std::vector<std::string> vPieces;
  // Each character of the second argument is a delimiter by itself, so the comma and space after b
  // enclose an empty piece, which is kept.
  RdSearcher(nullptr).SplitString("a b, c,", " ,", vPieces);
  EXPECT_THAT(vPieces, ElementsAre("a", "b", "", "c"));
}

}  // namespace
}  // namespace test
