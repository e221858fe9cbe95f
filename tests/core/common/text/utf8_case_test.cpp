/*
 * Checks that changing case touches only ASCII and Latin-1 letters and leaves other UTF-8 text as
 * it is.
 */
#include "common/text/utf8_case.h"

#include <gtest/gtest.h>

#include <string>

TEST(Utf8Case, ChangesAsciiAndLatin1LettersOnly) {
  // The letter ÿ stays because its capital lies outside Latin-1, and × and ÷ stay because they are
  // signs among the letters.
  const struct {
    std::string strText, strUpper, strLower;
  } cases[] = {
      {"", "", ""},
      {"@AZ[`az{", "@AZ[`AZ{", "@az[`az{"},
      {"straße àþÿ÷", "STRAßE ÀÞÿ÷", "straße àþÿ÷"},
      {"ÀÉÞ×ß", "ÀÉÞ×ß", "àéþ×ß"},
      {"a北b😀Cłd", "A北B😀CłD", "a北b😀cłd"},
      // Sequences that the terminator cuts short, and a lead byte before a blank.
      {"a\xC3", "A\xC3", "a\xC3"},
      {"A\xF0\x9F", "A\xF0\x9F", "a\xF0\x9F"},
      {"\xC3 x", "\xC3 X", "\xC3 x"},
  };
  for (const auto& c : cases) {
    // Each function gets its own copy, since it takes a writable buffer.
    std::string strUpper = c.strText, strLower = c.strText;
    EXPECT_EQ(ToUpperUTF8(strUpper.data()), c.strUpper);
    EXPECT_EQ(ToLowerUTF8(strLower.data()), c.strLower);
  }
  EXPECT_EQ(ToUpperUTF8(nullptr), nullptr);
  EXPECT_EQ(ToLowerUTF8(nullptr), nullptr);
}
