/*
 * Looks up the rule of a country by its three-letter code and compares the key of each
 * administrative level, then tries codes and a level that have no entry.
 */
#include "utility/admin/admin_rules.h"

#include <gtest/gtest.h>

TEST(AdminRules, GiveEachCountryItsLevels) {
  const struct {
    const char *szCountry, *szState, *szCity, *szSubCity;
  } cases[] = {{"USA", "%L2", "%L4", ""},    {"CAN", "%L2", "%L4", ""},
               {"DEU", "%L2", "%L4", "%L5"}, {"NZL", "%L3", "%L4", "%L5"},
               {"LTU", "%L2", "%L3", "%L4"}, {"BEL", "%L3", "%L5", "%L6"},
               {"SGP", "", "%L2", "%L3"}};
  for (const auto& c : cases) {
    const AdminRule* pRule = AdminRulesMgr::GetInstance()->GetAdminRule(c.szCountry);
    ASSERT_NE(pRule, nullptr) << c.szCountry;
    EXPECT_STREQ(pRule->GetAdminKey("State"), c.szState) << c.szCountry;
    EXPECT_STREQ(pRule->GetAdminKey("City"), c.szCity) << c.szCountry;
    EXPECT_STREQ(pRule->GetAdminKey("SubCity"), c.szSubCity) << c.szCountry;
    EXPECT_STREQ(pRule->GetAdminKey("ZipCode"), "%PS");
    // Null means that the level is unknown, unlike the empty string that SGP gives for State, and
    // the string comparison tells the two apart.
    EXPECT_EQ(pRule->GetAdminKey("Town"), nullptr);
  }
  for (const char* szUnknown : {"", "usa", "ZZZ"}) {
    EXPECT_EQ(AdminRulesMgr::GetInstance()->GetAdminRule(szUnknown), nullptr);
  }
}
