/*
 * Prepares place and street names for searching by changing case, trimming, splitting, blanking
 * delimiters and reading numbers. NormalizeStreetName combines several steps: it upper-cases a
 * name into a buffer, then AppendNormalWords drops a direction at either end and replaces the
 * other words by the heads that AbbreviationList has for them. Direction words are compared
 * case-sensitively, so the upper-casing has to come first.
 */
#include "utility/text/geocode_string_utils.h"

#include <algorithm>
#include <boost/container/small_vector.hpp>
#include <cstdint>
#include <cstring>
#include <limits>

#include "common/text/characters.h"
#include "common/text/utf8_case.h"
#include "utility/text/abbreviation_list.h"
#include "utility/text/common_string_util.h"

namespace {

constexpr char kBlank = ' ';
constexpr char kDelimitersButHyphen[] = "@#$%&*+/=_|~.,'!()\"\t\n\r";

struct Direction {
  std::string_view strFull, strShort;
};

constexpr Direction kDirections[] = {
    {"WEST", "W"},        {"EAST", "E"},        {"SOUTH", "S"},      {"NORTH", "N"},
    {"NORTHEAST", "NE"},  {"SOUTHEAST", "SE"},  {"NORTHWEST", "NW"}, {"SOUTHWEST", "SW"},
    {"NORTHBOUND", "NB"}, {"SOUTHBOUND", "SB"}, {"EASTBOUND", "EB"}, {"WESTBOUND", "WB"}};

// Every hit of a search is normalised, so names of any usual length stay on the stack.
using NameBuffer = boost::container::small_vector<char, 128>;

// A direction is dropped only at the ends: in "N OLD NORTH ROAD" the N goes, while NORTH is looked
// up like OLD and ROAD.
void AppendNormalWords(std::string_view strUpper, NameBuffer& normal) {
  const AbbreviationList& abbreviations = *AbbreviationList::GetInstance();
  for (size_t nStart = 0, nEnd = 0; nStart <= strUpper.size(); nStart = nEnd + 1) {
    nEnd = std::min(strUpper.find(kBlank, nStart), strUpper.size());
    const std::string_view strWord = strUpper.substr(nStart, nEnd - nStart);
    const bool bFirstOrLast = nStart == 0 || nEnd == strUpper.size();
    if (bFirstOrLast && GeocodeStringUtils::GetDirectionString(strWord)) continue;

    const std::string_view strNormal = abbreviations.FindHead(strWord).value_or(strWord);
    if (!normal.empty()) normal.push_back(kBlank);
    normal.insert(normal.end(), strNormal.begin(), strNormal.end());
  }
}

}  // namespace

std::string GeocodeStringUtils::StringToUpper(std::string_view strText) {
  std::string strUpper(strText);
  ToUpperUTF8(strUpper.data());
  return strUpper;
}

std::string_view GeocodeStringUtils::Trimmed(std::string_view strText) {
  while (!strText.empty() && CommonStringUtil::_IsSpace(strText.front())) strText.remove_prefix(1);
  while (!strText.empty() && CommonStringUtil::_IsSpace(strText.back())) strText.remove_suffix(1);
  return strText;
}

std::string GeocodeStringUtils::Trim(std::string& strText) {
  // The copy is made before the assignment because the trimmed view points into strText.
  std::string strTrimmed(Trimmed(strText));
  strText = strTrimmed;
  return strTrimmed;
}

// Appends to vPieces without clearing it. Empty pieces are kept: split at commas, "a,,b" gives
// "a", "" and "b", and an empty text gives one empty piece. StreetQuery::ParseQuery relies on this
// to count its fields.
void GeocodeStringUtils::Split(std::string_view strText, std::string_view strDelimiter,
                               std::vector<std::string>& vPieces) {
  for (size_t nStart = 0, nEnd = 0; nStart <= strText.size(); nStart = nEnd + 1) {
    nEnd = std::min(strText.find(strDelimiter, nStart), strText.size());
    vPieces.emplace_back(strText.substr(nStart, nEnd - nStart));
  }
}

bool GeocodeStringUtils::IsDelimiter(char c, bool bKeepHyphen) {
  return c == '-' ? !bKeepHyphen : std::strchr(kDelimitersButHyphen, c) != nullptr;
}

// Shrinks runs of blanks to one, including those already in the text: "A, B" becomes "A  B" and
// then "A B". A blank at either end stays.
void GeocodeStringUtils::EraseDelim(std::string& strText, bool bKeepHyphen) {
  for (char& c : strText) {
    if (IsDelimiter(c, bKeepHyphen)) c = kBlank;
  }
  const auto bothBlank = [](char cLeft, char cRight) {
    return cLeft == kBlank && cRight == kBlank;
  };
  strText.erase(std::unique(strText.begin(), strText.end(), bothBlank), strText.end());
}

bool GeocodeStringUtils::IsStringAllNumber(std::string_view strText) {
  return !strText.empty() && std::all_of(strText.begin(), strText.end(), IsAsciiDigit);
}

bool GeocodeStringUtils::findSeperator(const char* const* pList, unsigned nCount,
                                       std::string_view strText) {
  return std::find(pList, pList + nCount, strText) != pList + nCount;
}

// The result points into a string literal, so it is zero-terminated and outlives the call.
const char* GeocodeStringUtils::GetDirectionString(std::string_view strWord) {
  for (const Direction& direction : kDirections) {
    if (strWord == direction.strFull || strWord == direction.strShort) {
      return direction.strShort.data();
    }
  }
  return nullptr;
}

// Reads the next run of digits and leaves nPosition just behind it, so repeated calls yield one
// number after another. From 0, "No 42B" gives 42 and position 5. A minus sign is skipped like
// other text. If no digit follows, nValue is untouched although nPosition has advanced.
bool GeocodeStringUtils::GetNumberFromString(const char* pText, int nLength, int& nPosition,
                                             int& nValue) {
  if (!pText || nPosition < 0) return false;
  while (nPosition < nLength && !IsAsciiDigit(pText[nPosition])) ++nPosition;
  if (nPosition >= nLength) return false;

  constexpr int64_t kLargest = std::numeric_limits<int>::max();
  int64_t nNumber = 0;
  for (; nPosition < nLength && IsAsciiDigit(pText[nPosition]); ++nPosition) {
    // Capping at each digit keeps the product within 64 bits however long the run is; 99999999999
    // gives 2147483647.
    nNumber = std::min(nNumber * 10 + (pText[nPosition] - '0'), kLargest);
  }
  nValue = static_cast<int>(nNumber);
  return true;
}

int GeocodeStringUtils::NextCharSize(std::string_view strText, int nPosition) {
  if (nPosition < 0 || static_cast<size_t>(nPosition) >= strText.size()) return 0;
  const char cLead = strText[static_cast<size_t>(nPosition)];
  return cLead == '\0' ? 0 : Utf8CharLength(cLead);
}

// Tests only the first word, and only if a blank follows it, so a text without blanks comes back
// whole even if the set contains it.
std::string GeocodeStringUtils::RemoveWord(const std::string& strText,
                                           const std::set<std::string>& words) {
  const std::string_view strWhole = strText;
  const size_t nBlank = strWhole.find(kBlank);
  if (nBlank == std::string_view::npos) return strText;
  if (words.count(std::string(Trimmed(strWhole.substr(0, nBlank)))) == 0) return strText;
  return std::string(Trimmed(strWhole.substr(nBlank)));
}

bool GeocodeStringUtils::GetOrigOfAbbrString(std::string_view strWord, std::string& strHead) {
  return AbbreviationList::GetInstance()->GetOrigString(strWord, strHead);
}

bool GeocodeStringUtils::NormalizeStreetName(std::string_view strName, std::string& strNormal) {
  NameBuffer upper(strName.begin(), strName.end());
  upper.push_back('\0');
  NameBuffer normal;
  AppendNormalWords({ToUpperUTF8(upper.data()), strName.size()}, normal);

  // A name that is only a direction, such as "North", would leave nothing, so it is kept as given,
  // in its own case.
  const std::string_view strResult =
      normal.empty() ? strName : std::string_view(normal.data(), normal.size());
  // Compared first, because the name may be a view of strNormal.
  const bool bChanged = strResult != strName;
  strNormal = strResult;
  return bChanged;
}
