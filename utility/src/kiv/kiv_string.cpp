/*
 * Cuts text into fields at a separator, takes key and value entries apart and converts fields to
 * numbers. Split cuts at each separator, while SplitEx steps over values announced by a byte
 * length, so that these may contain the separator. ParseKeyValue reads the same length prefix
 * through the same helper. The number conversions work on a string copy, as the functions they
 * call need terminated text.
 */
#include "utility/kiv/kiv_string.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "common/kiv/kiv_symbol.h"
#include "common/text/characters.h"
#include "io/decimal_text.h"

namespace {

constexpr size_t kNotFound = std::string_view::npos;
constexpr uint32_t kDecimalBase = 10;
constexpr size_t kShortLanguageCode = 2;
constexpr size_t kLongLanguageCode = 3;

// The "3," that announces three raw bytes.
struct LengthPrefix {
  uint32_t m_nLength = 0;  // 0 when there is no prefix.
  size_t m_nRawStart = 0;
};

// Reads "3,abc" as length 3 with the raw bytes starting behind the comma. Digits that no comma
// follows are an ordinary value and give no prefix.
LengthPrefix ReadLengthPrefix(std::string_view strText, size_t nPos) {
  uint64_t nLength = 0;
  for (; nPos < strText.size() && IsAsciiDigit(strText[nPos]); ++nPos) {
    // The clamp after each digit keeps the 64-bit product from overflowing, however many digits
    // there are.
    nLength = std::min<uint64_t>(nLength * kDecimalBase + (strText[nPos] - '0'), UINT32_MAX);
  }
  if (nPos == strText.size() || strText[nPos] != KivSymbol::CHAR_DELIM_COMMA) return {};
  return {static_cast<uint32_t>(nLength), nPos + 1};
}

KivString Slice(std::string_view strText, size_t nStart, size_t nEnd) {
  return {strText.data() + nStart, static_cast<uint32_t>(nEnd - nStart)};
}

}  // namespace

int32_t KivString::ToInt() const {
  // Reads 64 bits and then narrows, so 4294967295 becomes -1. Text that doesn't begin with a
  // number gives 0.
  return static_cast<int32_t>(std::strtoll(ToString().c_str(), nullptr, kDecimalBase));
}

double KivString::ToDouble() const { return LeadingDecimal(ToString().c_str()); }

uint32_t KivStringSpliter::Split(const char* pText, uint32_t nLength, char cSeparator) {
  const std::string_view strText = KivString(pText, nLength).View();
  // Matches the number of slices from the other Split, so empty text counts as one.
  return static_cast<uint32_t>(std::count(strText.begin(), strText.end(), cSeparator)) + 1;
}

bool KivStringSpliter::Split(const char* pText, uint32_t nLength, std::vector<KivString>& vSlices,
                             char cSeparator) {
  const std::string_view strText = KivString(pText, nLength).View();
  vSlices.clear();
  // The end itself is a valid start, so a separator at the end gives a last empty slice: "a,b,"
  // has three slices.
  for (size_t nStart = 0; nStart <= strText.size();) {
    const size_t nEnd = std::min(strText.find(cSeparator, nStart), strText.size());
    vSlices.push_back(Slice(strText, nStart, nEnd));
    nStart = nEnd + 1;
  }
  return true;
}

bool KivStringSpliter::SplitEx(const char* pText, uint32_t nLength, std::vector<KivString>& vSlices,
                               char cSeparator) {
  const std::string_view strText = KivString(pText, nLength).View();
  vSlices.clear();
  size_t nStart = 0;
  for (size_t nPos = 0; nPos < strText.size();) {
    const char cText = strText[nPos++];
    if (cText == cSeparator) {
      vSlices.push_back(Slice(strText, nStart, nPos - 1));
      nStart = nPos;
    } else if (cText == KivSymbol::CHAR_NEW_DELIM_KEYVALUE) {
      const auto [nRawLength, nRawStart] = ReadLengthPrefix(strText, nPos);
      // Comparing with the bytes that remain avoids a sum that could overflow. Without a prefix
      // both values are 0 and the test passes.
      if (nRawLength > strText.size() - nRawStart) {
        std::printf("Error length: %u in %s\n", nRawLength, std::string(strText).c_str());
        return false;
      }
      // Moves behind the raw bytes so that separators in them don't cut. With a bar as separator,
      // "K=3,a|b|c" gives "K=3,a|b" and "c".
      if (nRawLength > 0) nPos = nRawStart + nRawLength;
    }
  }
  // The last slice has no separator behind it. Empty text gives one empty slice, as in Split.
  vSlices.push_back(Slice(strText, nStart, strText.size()));
  return true;
}

bool KivStringSpliter::ParseKeyValue(const std::string& strText, std::string& strKey,
                                     std::string& strValue) {
  const size_t nPercent = strText.find(KivSymbol::CHAR_DELIM_PERCENT);
  // Without a percent sign the search starts at npos and finds nothing, so the next test covers
  // both cases.
  const size_t nEquals = strText.find(KivSymbol::CHAR_NEW_DELIM_KEYVALUE, nPercent);
  if (nEquals == kNotFound) return false;

  const size_t nValueStart = nEquals + 1;
  const auto [nRawLength, nRawStart] = ReadLengthPrefix(strText, nValueStart);
  if (nRawLength > strText.size() - nRawStart) return false;

  // The outputs are written only after the checks, so a false result leaves them unchanged.
  strKey = strText.substr(nPercent + 1, nEquals - nPercent - 1);
  if (nRawLength > 0) {
    strValue = strText.substr(nRawStart, nRawLength);
  } else {
    const size_t nValueEnd = strText.find(KivSymbol::CHAR_DELIM_PERCENT, nValueStart);
    // If no percent sign follows, nValueEnd is npos and the value takes the rest of the text.
    strValue = strText.substr(nValueStart, nValueEnd - nValueStart);
  }
  return true;
}

// Removes each language code with its colon from strText and returns the last one: "ABC:ENG"
// becomes "ABC" and gives "ENG".
std::string KivStringSpliter::PruneLanguage(std::string& strText) {
  std::string strLanguage;
  size_t nColon = 0;
  while ((nColon = strText.find(KivSymbol::CHAR_DELIM_COLON, nColon)) != kNotFound &&
         nColon + kShortLanguageCode < strText.size()) {
    const size_t nCode = nColon + 1;
    // Two capitals after the colon mean a code of three characters, and anything else a code of
    // two. The loop condition makes sure that both characters exist.
    const bool bLong = IsAsciiUpper(strText[nCode]) && IsAsciiUpper(strText[nCode + 1]);
    strLanguage = strText.substr(nCode, bLong ? kLongLanguageCode : kShortLanguageCode);
    strText.erase(nColon, 1 + strLanguage.size());
  }
  return strLanguage;
}
