#include "utility/text/common_string_util.h"

#include <gtest/gtest.h>

namespace {

using Texts = std::vector<std::string>;

TEST(CommonStringUtil, FormatStringDropsDelimitersAndLowersAscii) {
  const struct {
    std::string strText, strFormatted;
  } cases[] = {{"Main-St. #5", "mainst5"},
               {"@#$%&*+-/=_|~.,'!()\" \t\n\r", ""},
               {std::string("A\0Z", 3), "az"},
               {"É?:;\v\f", "É?:;\v\f"}};
  for (auto c : cases) EXPECT_EQ(CommonStringUtil::FormatString(c.strText), c.strFormatted);
}

TEST(CommonStringUtil, SplittingDropsEmptyPieces) {
  Texts vPieces = {"old"};
  CommonStringUtil::_SplitBySeperator(",a,,b c,", vPieces, ',');
  EXPECT_EQ(vPieces, (Texts{"a", "b c"}));
  CommonStringUtil::_SplitBySpace(" a\t\r\nb\vc d", vPieces);
  EXPECT_EQ(vPieces, (Texts{"a", "b\vc", "d"}));
  CommonStringUtil::_SplitBySeperator("", vPieces, ',');
  EXPECT_EQ(vPieces, Texts{});
}

TEST(CommonStringUtil, CutsUtf8IntoCharacters) {
  Texts vCharacters = {"old"};
  CommonStringUtil::SplitUtf8Str2Words("", vCharacters);
  CommonStringUtil::SplitUtf8Str2Words(nullptr, vCharacters);
  EXPECT_EQ(vCharacters, Texts{"old"});
  CommonStringUtil::SplitUtf8Str2Words("aé 北😀\xE4\xBA", vCharacters);
  EXPECT_EQ(vCharacters, (Texts{"a", "é", "北", "😀", "\xE4\xBA"}));

  Texts vWide = {"old"}, vNarrow;
  CommonStringUtil::SplitUtf8Str2Words("ab é北😀京\x80\xF0", vWide, vNarrow);
  EXPECT_EQ(vWide, (Texts{"old", "北", "京"}));
  EXPECT_EQ(vNarrow, (Texts{"a", "b", "\x80"}));
}

}  // namespace
