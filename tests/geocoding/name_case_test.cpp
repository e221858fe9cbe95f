#include "quilo/geocoding/name_case.h"

#include <gtest/gtest.h>

TEST(NameCase, ComparesNamesAsTheyReadInUpperCase) {
  const struct {
    const char* szName;
    const char* szText;
    bool bEqual;
    bool bBegins;
  } cases[] = {{"Main St", "MAIN ST", true, true},
               {"Main St", "MAIN", false, true},
               {"Main", "MAIN ST", false, false},
               {"Main St", "MAIN SU", false, false},
               {"Élan Rd", "ÉLAN RD", true, true},
               {"élan Rd", "ÉLAN RD", true, true},
               {"Éla", "ÉLAN", false, false},
               {"éa", "ÉB", false, false},
               {"Straße", "STRAßE", true, true},
               {"14a", "14A", true, true},
               {"", "", true, true},
               {"A", "", false, true}};
  for (const auto& c : cases) {
    EXPECT_EQ(EqualInUpperCase(c.szName, c.szText), c.bEqual) << c.szName << " = " << c.szText;
    EXPECT_EQ(EqualInUpperCase(c.szText, c.szName), c.bEqual) << c.szText << " = " << c.szName;
    EXPECT_EQ(BeginsInUpperCase(c.szName, c.szText), c.bBegins) << c.szName << " ^ " << c.szText;
  }
}
