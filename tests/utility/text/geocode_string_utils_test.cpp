/*
 * Checks the static text helpers of GeocodeStringUtils, mostly through tables of inputs with their
 * exact results. Outputs are often primed with a marker such as "old" or -1, which tells a written
 * result from an untouched one. Helpers that edit their argument get a fresh copy or a local
 * string, so no case depends on another. One test makes its calls from four threads at once.
 */
#include "utility/text/geocode_string_utils.h"

#include <gtest/gtest.h>

#include <climits>
#include <future>

namespace {

using Texts = std::vector<std::string>;
using Utils = GeocodeStringUtils;

// A direction is dropped as the first or last word: "West" and "NORTHBOUND" both go and leave
// "ÉLYSÉE AVENUE", while the N inside "OLD N RD" stays.
TEST(NormalizeStreetName, SpellsOutTypesAndDropsOuterDirections) {
  const struct {
    std::string strName, strNormal;
  } cases[] = {
      {"n main st", "MAIN STREET"},
      {"MAIN STREET", "MAIN STREET"},
      {"Main Street", "MAIN STREET"},
      {"West Élysée Ave NORTHBOUND", "ÉLYSÉE AVENUE"},
      {"OLD N RD", "OLD N ROAD"},
      {"ALLEE WLS", "ALLEY WELLS"},
      {"CR 12", "COUNTY ROAD 12"},
      {"STRE AVENUES", "STRE AVENUES"},
      // The short forms stand for one court or parkway, as ST and AVE do for one street or avenue.
      {"CT CRT COURT CTS", "COURT COURT COURT COURTS"},
      {"PKWY PKY PKWYS", "PARKWAY PARKWAY PARKWAYS"},
      // Nothing would be left of these.
      {"North", "North"},
      {"n w", "n w"},
      {"", ""},
      // Every blank ends a word, so a direction behind a leading blank is not the first.
      {" N A  ST ", "N A  STREET "},
      {std::string(300, 'x') + " st", std::string(300, 'X') + " STREET"},
  };
  for (const auto& c : cases) {
    std::string strNormal = "old";
    // The return value tells whether the text changed. "MAIN STREET" and "North" give false, yet
    // the output must still receive a copy in place of "old".
    EXPECT_EQ(Utils::NormalizeStreetName(c.strName, strNormal), c.strName != c.strNormal);
    EXPECT_EQ(strNormal, c.strNormal);

    // Input and output are one object here, which fails if the output is cleared or written before
    // the input has been read to its end.
    std::string strInPlace = c.strName;
    EXPECT_EQ(Utils::NormalizeStreetName(strInPlace, strInPlace), c.strName != c.strNormal);
    EXPECT_EQ(strInPlace, c.strNormal);
  }
}

TEST(AbbreviationListThreads, AnswersConcurrentFirstCalls) {
  std::vector<std::future<std::string>> vHeads(4);
  for (auto& head : vHeads) {
    // The async policy forces a thread for each call. The default policy may put the work off
    // until get(), and the four lookups would then run one after another.
    head = std::async(std::launch::async, [] {
      std::string strHead;
      Utils::GetOrigOfAbbrString("FM", strHead);
      return strHead;
    });
  }
  for (auto& head : vHeads) EXPECT_EQ(head.get(), "FARM TO MARKET");
}

TEST(GeocodeStringUtils, KnowsOnlyUpperCaseTypesAndDirections) {
  std::string strHead = "old";
  EXPECT_FALSE(Utils::GetOrigOfAbbrString("ave", strHead));
  EXPECT_FALSE(Utils::GetOrigOfAbbrString("", strHead));
  // Still "old" after two misses: a failed lookup leaves the output alone.
  EXPECT_EQ(strHead, "old");
  EXPECT_STREQ(Utils::GetDirectionString("WB"), "WB");
  EXPECT_STREQ(Utils::GetDirectionString("SOUTHEAST"), "SE");
  EXPECT_EQ(Utils::GetDirectionString("west"), nullptr);
}

TEST(GeocodeStringUtils, SplitAppendsEveryPiece) {
  // The vector is not cleared between the calls. The empty text adds one empty piece, "a,,b," adds
  // four because its last comma is followed by an empty one, and "c" adds the sixth.
  Texts vPieces;
  Utils::Split("", ",", vPieces);
  Utils::Split("a,,b,", ",", vPieces);
  Utils::Split("c", ",", vPieces);
  EXPECT_EQ(vPieces, (Texts{"", "a", "", "b", "", "c"}));
}

TEST(GeocodeStringUtils, EraseDelimLeavesSingleBlanks) {
  // A run of delimiters becomes one blank, also at the ends, which are not trimmed. The last text
  // is built with its length of 5, since the null byte inside would otherwise end it.
  const struct {
    std::string strText;
    bool bKeepHyphen;
    std::string strResult;
  } cases[] = {{"A--B  C", false, "A B C"},
               {"A--B  C", true, "A--B C"},
               {"@#$%&*+/=_|~.,A'!()\"\t\n\r", true, " A "},
               {std::string("A\0B:;", 5), true, "A B:;"}};
  // Taken by value because EraseDelim edits its text in place and the table is const.
  for (auto c : cases) {
    Utils::EraseDelim(c.strText, c.bKeepHyphen);
    EXPECT_EQ(c.strText, c.strResult);
  }
}

TEST(GeocodeStringUtils, TrimsAndRemovesALeadingWord) {
  std::string strText = " \t x y \r\n";
  EXPECT_EQ(Utils::Trim(strText), "x y");
  EXPECT_EQ(strText, "x y");
  EXPECT_EQ(Utils::Trimmed("   "), "");

  EXPECT_EQ(Utils::RemoveWord("\tTHE  OLD MALL ", {"THE"}), "OLD MALL");
  // These come back exactly as given: the word is the whole text, is only the start of a longer
  // word, or follows a leading blank.
  for (const char* szKept : {"THE", "THEN MALL ", " THE MALL"}) {
    EXPECT_EQ(Utils::RemoveWord(szKept, {"THE"}), szKept);
  }
}

TEST(GeocodeStringUtils, ReadsNumbersWithinTheGivenLength) {
  const struct {
    const char* szText;
    int nLength, nFrom;
    bool bFound;
    int nValue, nPosition;
  } cases[] = {{"ab12c34", 7, 0, true, 12, 4},  {"ab12c34", 7, 4, true, 34, 7},
               {"ab12c34", 7, 7, false, -1, 7}, {"-1234", 3, 0, true, 12, 3},
               {"abc", 3, 0, false, -1, 3},     {"99999999999999999999x", 21, 0, true, INT_MAX, 20},
               {nullptr, 3, 0, false, -1, 0},   {"12", 2, -1, false, -1, -1}};
  for (const auto& c : cases) {
    // The position goes in as the start and comes out behind the last digit read: from 0 in
    // "ab12c34" the 12 ends at 4, and a second call from 4 finds 34. Digits beyond the length do
    // not count, so "-1234" with length 3 gives 12. Too large a number becomes INT_MAX, but all 20
    // digits are passed. A null text or a negative start changes nothing.
    int nPosition = c.nFrom, nValue = -1;
    EXPECT_EQ(Utils::GetNumberFromString(c.szText, c.nLength, nPosition, nValue), c.bFound);
    EXPECT_EQ(nValue, c.nValue);
    EXPECT_EQ(nPosition, c.nPosition);
  }
}

TEST(GeocodeStringUtils, MeasuresCharactersByTheirLeadByte) {
  // The characters take 1, 2, 3 and 4 bytes in UTF-8, so they start at 0, 1, 3 and 6. Position 10
  // is the end of the text and gives 0, like the positions outside it.
  const std::pair<int, int> sizeAt[] = {{0, 1}, {1, 2}, {3, 3}, {6, 4}, {10, 0}, {11, 0}, {-1, 0}};
  for (const auto& [nPosition, nSize] : sizeAt) {
    EXPECT_EQ(Utils::NextCharSize("aé北😀", nPosition), nSize) << nPosition;
  }
}

TEST(GeocodeStringUtils, TestsWholeTexts) {
  const char* separators[] = {"AT", "&", "AND"};
  EXPECT_TRUE(Utils::findSeperator(separators, 3, "AND"));
  // The count limits the search to the first two entries, so "AND" in the third is not seen.
  EXPECT_FALSE(Utils::findSeperator(separators, 2, "AND"));
  EXPECT_FALSE(Utils::findSeperator(separators, 3, "A"));
  EXPECT_TRUE(Utils::IsStringAllNumber("0129"));
  EXPECT_FALSE(Utils::IsStringAllNumber("12A"));
  EXPECT_FALSE(Utils::IsStringAllNumber(""));
  EXPECT_TRUE(Utils::StartsWith("MAIN", ""));
  EXPECT_FALSE(Utils::StartsWith("MAIN", "AIN"));
  EXPECT_FALSE(Utils::StartsWith("MAIN", "MAINE"));
}

}  // namespace
