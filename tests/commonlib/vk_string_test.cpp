/*
 * Table-driven tests of the string helpers, where a row gives the input and the exact result
 * expected.
 */
#include "io/vk_string.h"

#include <gtest/gtest.h>

namespace {

TEST(VkString, ErasesDelimitersAndJoinsNumbers) {
  const struct {
    const char *szText, *szExpected;
    bool bHasWords;
  } cases[] = {{"12 34 B", "1234 B", true},
               {"12-34 B", "1234 B", true},
               {" St.\tMary's ", "St Marys", true},
               {"1 2 3a 4", "12 3a 4", true},
               {"caf\xC3\xA9; 5", "caf\xC3\xA9; 5", true},
               {"@#$%&*+-/=_|~.,'!()\"", "", false},
               {"- -", " ", false}};
  // A space between two pure numbers goes, so "1 2 3a 4" becomes "12 3a 4": "3a" is not a number
  // and keeps its spaces. A tab turns into a space, and the result tells whether anything but
  // spaces is left.
  for (const auto& c : cases) {
    std::string strText = c.szText;
    EXPECT_EQ(vk_EraseDelim(strText), c.bHasWords) << c.szText;
    EXPECT_EQ(strText, c.szExpected);
  }
}

TEST(VkString, JoinsPaths) {
  const struct {
    const char *szDir, *szName, *szExpected;
  } cases[] = {{"dir", "f", "dir/f"},       {"dir/", "f", "dir/f"}, {"dir", "./f", "dir/f"},
               {"dir", "../f", "dir/../f"}, {"dir", "/f", "/f"},    {"", "./f", "./f"},
               {"dir", "", "dir"}};
  // An absolute name replaces the directory, a leading "./" goes only when there is a directory to
  // join, and an empty name adds no slash.
  for (const auto& c : cases) EXPECT_EQ(vk_join_path(c.szDir, c.szName), c.szExpected);
}

TEST(VkString, MatchesEnds) {
  EXPECT_TRUE(vk_startswith("abc", "ab") && vk_startswith("", ""));
  EXPECT_TRUE(vk_endswith("abc", "bc") && vk_endswith("abc", ""));
  EXPECT_FALSE(vk_startswith("ab", "abc") || vk_startswith("abc", "bc"));
  EXPECT_FALSE(vk_endswith("bc", "abc") || vk_endswith("abc", "ab"));
}

}  // namespace
