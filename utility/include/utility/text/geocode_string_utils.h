// The text functions with which address search compares what a user typed with the names of the
// map. All of them may be called from any thread.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

class GeocodeStringUtils {
 public:
  GeocodeStringUtils() = delete;

  static std::string StringToUpper(std::string_view strText);

  // The part of the text between the blanks, tabs and line ends around it.
  static std::string_view Trimmed(std::string_view strText);
  // Trims in place and returns a copy of the result.
  static std::string Trim(std::string& strText);

  // Appends the pieces between the one-character delimiters, the empty ones included: a text with
  // n delimiters gives n + 1 pieces.
  static void Split(std::string_view strText, std::string_view strDelimiter,
                    std::vector<std::string>& vPieces);

  // Punctuation, tab, line ends and NUL, but not the blank.
  static bool IsDelimiter(char c, bool bKeepHyphen);
  // Turns each run of delimiters and blanks into one blank, at the ends of the text too.
  static void EraseDelim(std::string& strText, bool bKeepHyphen);

  // False for an empty text.
  static bool IsStringAllNumber(std::string_view strText);
  static bool StartsWith(std::string_view strText, std::string_view strPrefix) {
    return strText.substr(0, strPrefix.size()) == strPrefix;
  }
  // Whether the text equals one of the nCount texts of the list.
  static bool findSeperator(const char* const* pList, unsigned nCount, std::string_view strText);

  // The short form ("NE") of an upper-case direction word in either form; null for other words.
  static const char* GetDirectionString(std::string_view strWord);

  // Reads the next run of digits at or after nPosition and leaves nPosition just behind it, or at
  // nLength when there is none. A number too large for an int gives the largest one.
  static bool GetNumberFromString(const char* pText, int nLength, int& nPosition, int& nValue);

  // The size in bytes that the UTF-8 lead byte at nPosition announces; 0 at a NUL or outside.
  static int NextCharSize(std::string_view strText, int nPosition);

  // The text without its first word when that is one of the words and not the only one.
  static std::string RemoveWord(const std::string& strText, const std::set<std::string>& words);

  // The head of an upper-case street type's synonym group: "AVENUE" for "AV". Other words give
  // false and leave strHead as it is.
  static bool GetOrigOfAbbrString(std::string_view strWord, std::string& strHead);

  // The form in which street names are stored and compared: upper case, without a direction word
  // in first or last place, street types spelled as the head of their group. A name of which
  // nothing would be left stays as it is. True when strNormal differs from the name.
  static bool NormalizeStreetName(std::string_view strName, std::string& strNormal);
};
