/*
 * Cuts text at a separator, reads the first key with its value and strips language suffixes.
 * SplitEx and ParseKeyValue share a counted form, an equals sign, a number and a comma, behind
 * which that many bytes are plain content even if they hold a separator.
 */
#include "utility/kiv/kiv_string.h"

#include <gtest/gtest.h>

namespace {

using Texts = std::vector<std::string>;

Texts TextsOf(const std::vector<KivString>& vSlices) {
  Texts vTexts;
  for (const KivString& slice : vSlices) vTexts.push_back(slice.ToString());
  return vTexts;
}

TEST(KivStringSpliter, KeepsEmptySlices) {
  const struct {
    std::string strText;
    Texts vSlices;
  } cases[] = {{"1,2", {"1", "2"}}, {"", {""}}, {",", {"", ""}}, {"a,b,", {"a", "b", ""}}};
  std::vector<KivString> vSlices;
  for (const auto& c : cases) {
    EXPECT_TRUE(KivStringSpliter::Split(c.strText.data(), c.strText.size(), vSlices, ','));
    EXPECT_EQ(TextsOf(vSlices), c.vSlices);
    EXPECT_EQ(KivStringSpliter::Split(c.strText.data(), c.strText.size(), ','), c.vSlices.size());
  }
}

TEST(KivStringSpliter, DoesNotSplitCountedBytes) {
  // In the first case the count 3 covers x|y, so only the later | splits. In A=12|B no comma
  // follows the digits, so 12 is no count.
  const struct {
    std::string strText;
    Texts vSlices;
  } cases[] = {{"A=3,x|y|B", {"A=3,x|y", "B"}},
               {"A=12|B", {"A=12", "B"}},
               {"A=0,|B=1,|", {"A=0,", "B=1,|"}},
               {"A==1,||", {"A==1,|", ""}}};
  std::vector<KivString> vSlices;
  for (const auto& c : cases) {
    EXPECT_TRUE(KivStringSpliter::SplitEx(c.strText.data(), c.strText.size(), vSlices, '|'));
    EXPECT_EQ(TextsOf(vSlices), c.vSlices);
  }

  testing::internal::CaptureStdout();
  // The length 6 ends the text at A=9,xy: nine bytes are promised and two are left. The message,
  // too, has to stop there.
  EXPECT_FALSE(KivStringSpliter::SplitEx("A=9,xy and beyond", 6, vSlices, '|'));
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Error length: 9 in A=9,xy\n");
}

TEST(KivStringSpliter, ReadsTheFirstKeyAndValue) {
  // Without a count the value runs to the next %. A count of 0 is taken as part of the value,
  // which gives 0,a, and 4294967297 is refused where 32 bits would wrap it to 1.
  const struct {
    const char* szText;
    bool bFound;
    const char *szKey, *szValue;
  } cases[] = {{"%ON=4,a|bc%X", true, "ON", "a|bc"},
               {"x=%ON=Hwy 9,North%AN=b", true, "ON", "Hwy 9,North"},
               {"%ON=0,a", true, "ON", "0,a"},
               {"%ON=", true, "ON", ""},
               {"ON=x", false, "", ""},
               {"%ON", false, "", ""},
               {"%ON=4294967297,a", false, "", ""}};
  for (const auto& c : cases) {
    std::string strKey, strValue;
    EXPECT_EQ(KivStringSpliter::ParseKeyValue(c.szText, strKey, strValue), c.bFound) << c.szText;
    EXPECT_EQ(strKey, c.szKey);
    EXPECT_EQ(strValue, c.szValue);
  }
}

TEST(KivStringSpliter, PrunesLanguageSuffixes) {
  // A suffix has two or three letters, so A:B stays as it is. With several parts each loses its
  // suffix, and the last one is returned.
  const struct {
    const char *szText, *szLeft, *szLanguage;
  } cases[] = {{"Main St:ENG", "Main St", "ENG"}, {"Rue:fr", "Rue", "fr"}, {"A:B", "A:B", ""},
               {"A:ENG|B:fr:", "A|B:", "fr"},     {"A:EN", "A", "EN"},     {"", "", ""}};
  for (const auto& c : cases) {
    std::string strText = c.szText;
    EXPECT_EQ(KivStringSpliter::PruneLanguage(strText), c.szLanguage);
    EXPECT_EQ(strText, c.szLeft);
  }
}

}  // namespace
