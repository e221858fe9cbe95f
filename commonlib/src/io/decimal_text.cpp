/*
 * Keeps the process locale out of number texts by handing strtod_l a "C" locale and printing with
 * to_chars, which knows no locale.
 */
#include "io/decimal_text.h"

#include <charconv>
#include <clocale>
#include <cstdlib>
#include <iterator>
#include <utility>

bool ScanDecimal(const char*& szText, double& dNumber) {
  // Created once, by the first call, and kept for good.
  static const locale_t plainLocale = newlocale(LC_ALL_MASK, "C", nullptr);
  char* szEnd = nullptr;
  dNumber = strtod_l(szText, &szEnd, plainLocale);
  // An unmoved pointer means that no number was read.
  return std::exchange(szText, szEnd) != szEnd;
}

double LeadingDecimal(const char* szText) {
  double dNumber = 0;
  ScanDecimal(szText, dNumber);
  return dNumber;
}

std::string DecimalText(double dNumber, int nSignificantDigits) {
  char text[sizeof "-1.2345678901234567e-308"];
  const std::to_chars_result end =
      std::to_chars(text, std::end(text), dNumber, std::chars_format::general, nSignificantDigits);
  return {text, end.ptr};
}
