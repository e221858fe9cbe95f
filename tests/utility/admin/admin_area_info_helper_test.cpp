#include "utility/admin/admin_area_info_helper.h"

#include <gtest/gtest.h>

namespace {

using Helper = AdminAreaInfoHelper;
using Texts = std::vector<std::string>;

Texts TextsOf(const std::vector<Admin>& vAdmins) {
  Texts vTexts;
  for (const Admin& admin : vAdmins) vTexts.push_back(admin.ToString());
  return vTexts;
}

TEST(AdminText, HasThreeOrFourFields) {
  Admin admin;
  ASSERT_TRUE(Helper::ParseAdmin("us!san josé!ca:eng", admin, false));
  EXPECT_EQ(admin, Admin("US", "CA:ENG", "SAN JOSÉ", ""));
  EXPECT_FALSE(Helper::ParseAdmin("US!CA", admin, false));
  EXPECT_FALSE(Helper::ParseAdmin("A!B!C!D!E", admin, false));
  EXPECT_EQ(admin.GetCountry(), "US");

  std::vector<Admin> vAdmins(1);
  Helper::ParseAdminInfo("US!A!B;bad;fr:x!paris:fre\\parigi:a:b!!e:", vAdmins, true);
  EXPECT_EQ(TextsOf(vAdmins), (Texts{"!!!", "US!A!B!", "FR!PARIS\\PARIGI!!E"}));
}

TEST(RawAdminString, GivesTheTextsOfATokenBySide) {
  const struct {
    const char* szRaw;
    bool bFirstOnly;
    Helper::TextsBySide texts;
  } cases[] = {
      {"%L2=2,CA%L2+=2,NV", true, {{"&", "CA"}}},
      {"%L2+=2,NV%L2=2,CA%L2-=2,OR", true, {{"+", "NV"}}},
      {"%L2+=2,NV%L2+=2,CA%L2-=2,OR", true, {{"+", "NV"}, {"-", "OR"}}},
      {"%l2=2,ca%L3=1,X%L2=2,NV", false, {{"&", "CA\\NV"}}},
      {"%L2=2,CAL", true, {{"&", "CA"}}},
      {"%L2=99999999999999999999999,CA%L3=1,X", true, {{"&", "CA"}}},
      {"%L2=CA%L2%L2:2,NV", true, {{"&", "NV"}}},
      {"%IC=3,USA%L2", true, {}},
      {"%L2+", true, {}},
  };
  for (const auto& c : cases) {
    Helper::TextsBySide texts;
    EXPECT_EQ(Helper::GetPartPage(c.szRaw, "%L2", ",", texts, c.bFirstOnly),
              static_cast<int>(c.texts.size()));
    EXPECT_EQ(texts, c.texts) << c.szRaw;
  }
}

TEST(RawAdminString, GivesNamesByLanguage) {
  Helper::NamesBySide names;
  ASSERT_TRUE(
      Helper::GetPartPage("%L4=7,a:b:eng%L4=5,c:eng%L4-=5,d:fre", "%L4", ",", names, false));
  EXPECT_EQ(names, (Helper::NamesBySide{{"&", {{"eng", {"a:b", "c"}}}}, {"-", {{"fre", {"d"}}}}}));
  EXPECT_FALSE(Helper::GetPartPage("%L4=5,C:ENG", "", ",", names, true));
  EXPECT_FALSE(Helper::GetPartPage("%L4=5,C:ENG%L4=1,D", "%L4", ",", names, true));
  EXPECT_TRUE(names.empty());
}

TEST(RawAdminString, AddsPostalCodesAndDelimitedTexts) {
  std::set<std::string> texts = {"old"};
  Helper::ParseZipCode("%IC=3,CAN%PS+=3,k1a%PS-=3,K2B", texts);
  Helper::GetPartPage("%L2=4,a|b%L3=1,x%L2=1,c%L2", "%L2", "%", ",", texts);
  EXPECT_EQ(texts, (std::set<std::string>{"old", "K1A", "K2B", "A", "C"}));
}

TEST(RawAdminString, GivesAnAdminForEachSideThatIsComplete) {
  const struct {
    const char* szRaw;
    Texts vAdmins, vSides;
  } cases[] = {
      {"%IC=3,USA%L2=6,CA:ENG%L3=8,San Jose",
       {"USA!SAN JOSE!CA!"},
       {"USA!SAN JOSE!CA!", "USA!SAN JOSE!CA!"}},
      {"%IC=3,USA%L2=2,CA%L3-=1,B%L3+=1,A%L4=1,S",
       {"USA!A!CA!S", "USA!B!CA!S"},
       {"USA!A!CA!S", "USA!B!CA!S"}},
      {"%IC=3,USA%L2=2,CA%L3-=1,B", {"USA!B!CA!"}, {"!!!", "USA!B!CA!"}},
      {"%IC=3,USA%L2+=2,CA%L3-=1,B", {}, {"!!!", "!!!"}},
      {"", {}, {"!!!", "!!!"}},
  };
  for (const auto& c : cases) {
    std::vector<Admin> vAdmins, vSides(2);
    Helper::ParseRawAdminInfo(c.szRaw, vAdmins, true, "%IC", "%L2", "%L3", "%L4");
    EXPECT_EQ(TextsOf(vAdmins), c.vAdmins) << c.szRaw;
    Helper::ParseAdminAreaRaw(c.szRaw, vSides.data());
    EXPECT_EQ(TextsOf(vSides), c.vSides) << c.szRaw;
  }

  std::vector<Admin> vAdmins;
  Helper::ParseRawAdminInfo("%IC=3,USA%L2=6,CA:ENG%L4=1,A", vAdmins, false, "%IC", "%L2", "%L4",
                            "");
  EXPECT_EQ(TextsOf(vAdmins), Texts{"USA!A!CA:ENG!"});
}

TEST(RawAdminString, GivesARoadsAreasByTheRuleOfItsCountry) {
  const struct {
    const char* szRaw;
    std::map<std::string, std::string> sides;
  } cases[] = {
      {"%IC=3,USA%L2=6,CA:ENG%L3=5,X:ENG%L4=12,San Jose:ENG",
       {{"+", "USA>>CA>>San Jose>>>>ENG"}, {"-", "USA>>CA>>San Jose>>>>ENG"}}},
      {"%IC=3,MEX%L2=5,S:SPA%L3+=5,A:SPA%L3=5,B:SPA%L4+=5,C:ENG",
       {{"+", "MEX>>>>>>C>>ENG^^MEX>>S>>A>>>>SPA^^MEX>>S>>B>>>>SPA"}, {"-", "MEX>>S>>B>>>>SPA"}}},
      {"%IC=3,SGP%L2-=5,A:ENG", {{"-", "SGP>>>>A>>>>ENG"}}},
  };
  for (const auto& c : cases) {
    std::map<std::string, RoadAdmin> sides;
    ASSERT_TRUE(Helper::ParseRawAdminArea(c.szRaw, sides, false)) << c.szRaw;
    std::map<std::string, std::string> texts;
    for (const auto& [strSide, roadAdmin] : sides) texts[strSide] = roadAdmin.ToString();
    EXPECT_EQ(texts, c.sides);
  }
}

TEST(RawAdminString, IsRefusedWithoutARuleOrAnArea) {
  const std::pair<const char*, const char*> cases[] = {
      {"%L2=6,CA:ENG", "\n[AdminAreaInfoHelper] missing Country code in Admin Area Raw String."},
      {"%IC=3,ZZZ", "\n[AdminAreaInfoHelper] No define admin rule for ZZZ.\n"},
      {"%IC=3,USA",
       "\n[AdminAreaInfoHelper] Dropped Admin Area Raw String, which only contains Country code "
       "in ."},
      {"%IC+=3,USA%IC-=3,CAN%L2=6,CA:ENG", ""},
      {"%IC=3,USA%L2=6,CA:ENG%L4=1,A", ""},
      {"%IC=3,USA%L2=6,CA:ENG%L4", ""},
  };
  for (const auto& [szRaw, szMessage] : cases) {
    std::map<std::string, RoadAdmin> sides = {{"+", {}}};
    testing::internal::CaptureStdout();
    const bool bParsed = Helper::ParseRawAdminArea(szRaw, sides, true);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), szMessage);
    EXPECT_FALSE(bParsed) << szRaw;
    EXPECT_TRUE(sides.empty());
  }
}

}  // namespace
