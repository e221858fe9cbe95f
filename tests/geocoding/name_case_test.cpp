/*
 * Checks upper-case comparison of names by equality, by prefix and by order. A table gives the
 * expected answers for the first two, and the order is held against real upper-case copies for
 * every pair of a list, each name with itself included.
 */
#include "quilo/geocoding/name_case.h"

#include <gtest/gtest.h>

#include "utility/text/geocode_string_utils.h"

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
    // The second text is the prefix, so this runs one way only: "Main St" begins with "MAIN", but
    // "Main" does not begin with "MAIN ST".
    EXPECT_EQ(BeginsInUpperCase(c.szName, c.szText), c.bBegins) << c.szName << " ^ " << c.szText;
  }
}

// The order is that of the names' upper-case copies, which the comparison does not make.
TEST(NameCase, OrdersNamesAsTheirUpperCaseCopies) {
  // × and ÷ stand as far apart as É and é but are no letters, and two names end in a cut-off UTF-8
  // sequence.
  const char* const names[] = {"",  "a", "A",  "ab", "Ab St", "AB ST", "b",
                               "é", "É", "éa", "Éb", "ÿ",     "÷",     "×",
                               "z", "Z", "zz", "北", "\xC3",  "St\xC3"};
  for (const char* szA : names) {
    for (const char* szB : names) {
      const std::string strA = GeocodeStringUtils::StringToUpper(szA);
      const std::string strB = GeocodeStringUtils::StringToUpper(szB);
      // The result is checked as exactly -1, 0 or 1, not by sign alone.
      const int nModel = strA < strB ? -1 : strB < strA ? 1 : 0;
      EXPECT_EQ(CompareInUpperCase(szA, szB), nModel) << szA << " <> " << szB;
    }
  }
}
