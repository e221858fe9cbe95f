// Byte-level text functions that know nothing about addresses. They keep no state and may be
// called from any thread.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class CommonStringUtil {
 public:
  CommonStringUtil() = delete;

  // Changes A to Z only, whatever the locale.
  static char tolower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  }
  static bool _IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
  // Whitespace, NUL and the punctuation that people write in many ways or leave out.
  static bool IsDelimiter(char c);

  // Removes the delimiters without leaving a gap.
  static void EraseDelim(std::string& strText);
  // EraseDelim and lower case: "Main-St. #5" becomes "mainst5".
  static std::string& FormatString(std::string& strText);

  // Both replace vPieces by the pieces that are not empty.
  static void _SplitBySeperator(std::string_view strText, std::vector<std::string>& vPieces,
                                char cSeparator);
  static void _SplitBySpace(std::string_view strText, std::vector<std::string>& vPieces);

  // Replaces vCharacters by the UTF-8 characters of the text, without whitespace. A null or empty
  // text leaves it as it is.
  static void SplitUtf8Str2Words(const char* szText, std::vector<std::string>& vCharacters);
  // Appends the three-byte characters to vWide and the single bytes to vNarrow. Whitespace and
  // characters of other lengths are dropped.
  static void SplitUtf8Str2Words(const char* szText, std::vector<std::string>& vWide,
                                 std::vector<std::string>& vNarrow);
};
