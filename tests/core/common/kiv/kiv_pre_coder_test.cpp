/*
 * Checks that reserved characters turn into numbered backslash escapes and back, and how far
 * restoring gets on bad input.
 */
#include "common/kiv/kiv_pre_coder.h"

#include <gtest/gtest.h>

namespace {

TEST(KivPreCoder, EscapesReservedCharactersAndRestoresThem) {
  const struct {
    const char *szPlain, *szEscaped;
  } cases[] = {
      {"", ""}, {"Main St", "Main St"}, {R"(a\=|'()b)", R"(a\1\2\3\4\5\6b)"}, {R"(\2)", R"(\12)"}};
  for (const auto& c : cases) {
    std::string strText = c.szPlain;
    // The backslash is itself escaped, as \1. Plain \2 thus becomes \12 and is not mistaken for an
    // escaped equals sign.
    KivPreCoder::Encode(strText);
    EXPECT_EQ(strText, c.szEscaped);
    EXPECT_TRUE(KivPreCoder::Restore(strText));
    EXPECT_EQ(strText, c.szPlain);
  }
}

TEST(KivPreCoder, RestoresUpToAnUnknownEscape) {
  const struct {
    const char *szEscaped, *szLeft;
  } cases[] = {{R"(a\2b\7\3)", R"(a=b\7\3)"}, {R"(\3\)", R"(|\)"}};
  // Escapes before the bad one stay restored, and the rest is left as it was, even the valid \3
  // after \7. A lone backslash at the end also fails.
  for (const auto& c : cases) {
    std::string strText = c.szEscaped;
    EXPECT_FALSE(KivPreCoder::Restore(strText));
    EXPECT_EQ(strText, c.szLeft);
  }
}

}  // namespace
