/*
 * Checks that numbers are read and written with a decimal point whatever the locale, by running
 * the same expectations in the default one and in one with a decimal comma.
 */
#include "io/decimal_text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>

#include "support/common/temp_dir.h"

namespace {

void ExpectDecimalPoints() {
  EXPECT_EQ(LeadingDecimal(" +37.5,25"), 37.5);
  // The comma ends the number, so what follows it is ignored.
  EXPECT_EQ(LeadingDecimal("-12,5"), -12);
  EXPECT_EQ(LeadingDecimal("x1"), 0);
  EXPECT_EQ(DecimalText(-122.08387123, 10), "-122.0838712");
  EXPECT_EQ(DecimalText(1000, 10), "1000");
  // Small numbers switch to an exponent, as with %g.
  EXPECT_EQ(DecimalText(0.000015, 6), "1.5e-05");
  EXPECT_EQ(DecimalText(-2.2250738585072014e-308, 17), "-2.2250738585072014e-308");
}

TEST(DecimalText, ReadsAndWritesAsTheCLibraryDoes) { ExpectDecimalPoints(); }

TEST(DecimalText, IgnoresALocaleWithADecimalComma) {
  const test::TempDir dir;
  const std::string strCompile = "localedef -i de_DE -f ISO-8859-1 '" + dir.Path("comma") + "'";
  if (std::system(strCompile.c_str()) != 0) GTEST_SKIP() << "no locale sources on this machine";
  setenv("LOCPATH", dir.Path().c_str(), /*overwrite=*/1);
  ASSERT_NE(std::setlocale(LC_NUMERIC, "comma"), nullptr);
  // Proves that the comma locale is in force; otherwise the checks below would show nothing.
  EXPECT_EQ(std::strtod("1,5", nullptr), 1.5);

  ExpectDecimalPoints();
  std::setlocale(LC_NUMERIC, "C");
  unsetenv("LOCPATH");
}

}  // namespace
