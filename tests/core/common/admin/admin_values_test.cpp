/*
 * Tests the small value types for addresses and names: how they parse text, print it and compare.
 * Several parse tests print the result again, which holds the two directions together, and several
 * ordering checks use values where a later field would give the opposite answer. Road turns a text
 * into a RoadAdmin for the tests that need one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "common/admin/house_number.h"
#include "common/admin/road_admin.h"
#include "common/admin/single_name.h"
#include "common/admin/words_freq.h"

namespace {

RoadAdmin Road(std::string_view strText) {
  RoadAdmin road;
  EXPECT_TRUE(road.FromString(strText)) << strText;
  return road;
}

TEST(LangTag, HoldsFourCharactersOfAnyCase) {
  // Four characters and no terminator: the tag has to stop at four by itself.
  const char unterminated[] = {'E', 'N', 'G', 'L'};
  EXPECT_STREQ(LangTag(unterminated).GetTag(), "ENGL");
  EXPECT_STREQ(LangTag("e").GetTag(), "e");
  EXPECT_EQ(LangTag("eng"), LangTag("ENG"));
  EXPECT_LT(LangTag("eng"), LangTag("SPA"));
  EXPECT_TRUE(LangTag(nullptr).IsEmpty());
  // A default tag is not empty, unlike one made from nullptr, and differs from the tag of an empty
  // string.
  EXPECT_FALSE(LangTag().IsEmpty());
  EXPECT_NE(LangTag(), LangTag(""));
}

TEST(Admin, PrintsTheCityFirstButOrdersByState) {
  const Admin admin("USA", "CA", "San Jose", "");
  EXPECT_EQ(admin.ToString(), "USA!San Jose!CA!");
  // The state decides: CA comes before NY although San Jose comes after Albany.
  EXPECT_LT(admin, Admin("USA", "NY", "Albany", ""));
  EXPECT_LT(admin, Admin("USA", "CA", "San Jose", "Alviso"));
  EXPECT_TRUE(admin.IsValid());
  EXPECT_FALSE(Admin("USA", "", "San Jose", "").IsValid());
}

TEST(AdminArea, ParsesExactlyFiveFields) {
  const struct {
    const char* szText;
    AdminArea area;
  } cases[] = {{"USA>>CA>>San Jose>>>>ENG", {"USA", "CA", "San Jose", "", "ENG"}},
               {"a>>b>>c>>d>>", {"a", "b", "c", "d", ""}},
               {"a>>>b>>c>>d>>e", {"a", ">b", "c", "d", "e"}}};
  for (const auto& c : cases) {
    AdminArea area;
    EXPECT_TRUE(area.FromString(c.szText));
    // No text, one field too few and, through the trailing ">>", one too many. A refused text must
    // leave the area as it was, which the comparison after the loop checks.
    for (const char* szBad : {"", "1>>2>>3>>4", "1>>2>>3>>4>>5>>"}) {
      EXPECT_FALSE(area.FromString(szBad));
    }
    EXPECT_EQ(area, c.area) << c.szText;
    EXPECT_EQ(area.ToString(), c.szText);
  }
}

TEST(RoadAdmin, GroupsAreasByLanguageInTheOrderAdded) {
  RoadAdmin road = Road("z>>>>>>>>SPA^^m>>>>>>>>ENG^^a>>>>>>>>SPA");
  // ENG moves ahead of SPA, while z stays before a because it was added first.
  EXPECT_EQ(road.ToString(), "m>>>>>>>>ENG^^z>>>>>>>>SPA^^a>>>>>>>>SPA");
  const LangTag* pTags = nullptr;
  ASSERT_EQ(road.GetLangTagList(&pTags), 2);
  EXPECT_STREQ(pTags[0].GetTag(), "ENG");

  const LangTag spanish("spa"), french("FRE");
  const AdminArea* pAreas = nullptr;
  // A null tag asks for the areas of all languages.
  EXPECT_EQ(road.GetAdminArea(nullptr, &pAreas), 3);
  ASSERT_EQ(road.GetAdminArea(&spanish, &pAreas), 2);
  EXPECT_STREQ(pAreas[0].GetCountry(), "z");
  EXPECT_EQ(road.GetAdminArea(&french, &pAreas), 0);
  EXPECT_EQ(pAreas, nullptr);

  road.Clear();
  ASSERT_TRUE(road.FromString("b>>>>>>>>SPA"));
  EXPECT_EQ(road.GetAdminArea(&spanish, &pAreas), 1);
}

TEST(RoadAdmin, RefusesEmptyAndMalformedAreas) {
  const std::string strArea = "a>>b>>c>>d>>e";
  // The second to fourth texts hold an empty area beside or between the separators; the last has
  // an area of two fields.
  for (const std::string& strText : {std::string(), strArea + "^^", "^^" + strArea,
                                     strArea + "^^^^" + strArea, strArea + "^^a>>b"}) {
    EXPECT_FALSE(RoadAdmin().FromString(strText)) << strText;
  }
}

TEST(RoadAdmin, OrdersByCountThenTagThenNames) {
  // One area sorts before two, whatever their tags and names.
  EXPECT_LT(Road("z>>>>>>>>SPA"), Road("a>>>>>>>>ENG^^a>>>>>>>>ENG"));
  EXPECT_LT(Road("z>>>>>>>>ENG"), Road("a>>>>>>>>SPA"));
  EXPECT_LT(Road("a>>>>>>>>ENG"), Road("b>>>>>>>>ENG"));
  EXPECT_FALSE(Road("a>>>>>>>>ENG") < Road("a>>>>>>>>ENG"));
}

TEST(HouseNumberRange, HoldsBoundedTextsAndComparesOnlyThem) {
  // Equality looks at the two number texts and ignores the differing schemes.
  EXPECT_EQ(HouseNumberRange(12, UINT32_MAX, kSchemeEven),
            HouseNumberRange("12", "4294967295", kSchemeOdd));
  EXPECT_NE(HouseNumberRange(12, 14, kSchemeEven), HouseNumberRange(12, 16, kSchemeEven));
  const HouseNumberRange cut("12345678901234567890", nullptr, kSchemeMixed);
  EXPECT_STREQ(cut.GetFromNumber(), "123456789012345");
  EXPECT_FALSE(cut.IsValid());
}

TEST(WordsFreq, SortsByFallingFrequencyThenWords) {
  std::vector<WordsFreq> vWords = {{4, "a"}, {5, "c"}, {5, "b"}};
  // greater puts 5 before 4 but "b" before "c", so for equal frequencies the words compare the
  // other way round.
  std::sort(vWords.begin(), vWords.end(), std::greater<>());
  EXPECT_EQ(vWords, (std::vector<WordsFreq>{{5, "b"}, {5, "c"}, {4, "a"}}));
}

TEST(SingleName, SplitsAtTheLastColon) {
  const struct {
    const char *szText, *szName, *szTag;
  } cases[] = {{"A:B:eng", "A:B", "eng"}, {"Main St", "Main St", ""}, {":eng", "", "eng"}};
  // One object serves all rows, so "Main St" has to clear the tag left by "A:B:eng".
  SingleName name;
  for (const auto& c : cases) {
    name.FromString(c.szText);
    EXPECT_EQ(name.m_strName, c.szName);
    EXPECT_EQ(name.m_strLangTag, c.szTag);
    EXPECT_EQ(name.ToString(), c.szText);
  }
}

}  // namespace
