/*
 * Checks, against tables of exact results, how texts are cleaned and split for lookup by the start
 * of a word and how a query is then scored against a name.
 */
#include "plugin/pf_attr/brand_name_matching.h"

#include <gtest/gtest.h>

namespace {

using Texts = std::vector<std::string_view>;

TEST(BrandNameMatching, ErasesDelimitersAndJoinsDigitGroups) {
  // Digit groups join only if both are all digits, so 24 7 closes up but 1 2B does not.
  const std::pair<std::string, std::string> cases[] = {{"SUN-RISE", "SUNRISE"},
                                                       {" A &\tB\n", "A B"},
                                                       {"24 7 SHOP 1 2B", "247 SHOP 1 2B"},
                                                       {"- . ", "  "},
                                                       {"a:b?é", "a:b?é"},
                                                       {std::string("A\0B", 3), "AB"},
                                                       {"@#$%&*+-/=_|~.,'!()\"", ""}};
  for (auto [strText, strExpected] : cases) {
    EraseDelim(strText);
    EXPECT_EQ(strText, strExpected);
  }
  EXPECT_EQ(PlainWords("- . "), "");
}

TEST(BrandNameMatching, SplitsIntoTheEndingsThatStartWithAWord) {
  Texts vSuffixes;
  Texts vPacked;
  // Each call appends, shortest ending first, and entry i of both lists starts at the same word.
  // The null text adds nothing.
  SplitIntoSuffix("  BIG  RED CAR", vSuffixes, "BIGREDCAR", vPacked);
  SplitIntoSuffix(nullptr, vSuffixes, "", vPacked);
  SplitIntoSuffix("A\tB ", vSuffixes, "A\tB", vPacked);
  EXPECT_EQ(vSuffixes, (Texts{"CAR", "RED CAR", "BIG  RED CAR", "B ", "A\tB "}));
  EXPECT_EQ(vPacked, (Texts{"CAR", "REDCAR", "BIGREDCAR", "B", "A\tB"}));
}

// Two separate runs of one letter cost 2 + 2 = 4, but the single run LIGHT costs 5 + 1 = 6.
TEST(BrandNameMatching, ARunOfEditsCostsOneMoreThanItsLength) {
  const struct {
    const char* szA;
    const char* szB;
    uint32_t nDistance;
  } cases[] = {
      {"", "", 0},       {"ABC", "ABC", 0}, {"ABC", "AXC", 2},         {"ABC", "", 4},
      {"ABCD", "AD", 3}, {"AB", "BA", 3},   {"ABCDEFG", "XBCDEFY", 4}, {"STAR", "STARLIGHT", 6}};
  for (const auto& c : cases) {
    EXPECT_EQ(EditDistance(c.szA, c.szB), c.nDistance) << c.szA << " to " << c.szB;
    EXPECT_EQ(EditDistance(c.szB, c.szA), c.nDistance) << c.szB << " to " << c.szA;
  }
}

TEST(BrandNameMatching, ScoresAQueryAgainstAName) {
  const struct {
    const char* szQuery;
    const char* szName;
    int nPlain;
    int nTrimmed;
  } cases[] = {{"ABC", " ABC ", 100, 100}, {"ABC", "AXC", 67, 67},  {"STAR", "STARLIGHT", 86, 86},
               {"A-B", "AB", 100, 67},     {"ABCDEFG", "", 20, 20}, {"", "ABC", -1, -1}};
  // Both scores ignore outer spaces, but only the plain one ignores the hyphen.
  for (const auto& c : cases) {
    EXPECT_EQ(RelevanceUseEditDist(c.szQuery, c.szName), c.nPlain) << c.szQuery;
    EXPECT_EQ(TrimmedRelevance(c.szQuery, c.szName), c.nTrimmed) << c.szQuery;
  }
  EXPECT_EQ(RelevanceUseNGram("ABC", "ABC"), 100);
  // Two of three letter pairs agree, BC and CD, which gives 67; a single letter has no pair and
  // scores 0.
  EXPECT_EQ(RelevanceUseNGram("ABCD", "XBCD"), 67);
  EXPECT_EQ(RelevanceUseNGram("A", "AB"), 0);
}

}  // namespace
