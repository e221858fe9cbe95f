// Slices of a Kiv text, and the ways to cut a text into them. A slice owns nothing: the text must
// outlive it. Any thread may call the splitters.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class KivString {
 public:
  KivString() = default;
  KivString(const char* pText, uint32_t nLength) : m_pText(pText), m_nLength(pText ? nLength : 0) {}

  // Not terminated.
  const char* GetString() const { return m_pText; }
  uint32_t GetLength() const { return m_nLength; }
  bool IsEmpty() const { return m_nLength == 0; }
  std::string_view View() const { return {m_pText, m_nLength}; }
  std::string ToString() const { return std::string(View()); }

  // The number that the slice begins with, or 0. An integer keeps its low 32 bits.
  int32_t ToInt() const;
  double ToDouble() const;

 private:
  const char* m_pText = nullptr;
  uint32_t m_nLength = 0;
};

class KivStringSpliter {
 public:
  // The number of slices: one more than there are separators.
  static uint32_t Split(const char* pText, uint32_t nLength, char cSeparator);
  // Replaces `vSlices` by the slices between the separators, empty ones included. Always true.
  static bool Split(const char* pText, uint32_t nLength, std::vector<KivString>& vSlices,
                    char cSeparator);
  // Likewise, but not inside the counted bytes of a value such as "A=3,x|y". False when the text
  // ends before they do.
  static bool SplitEx(const char* pText, uint32_t nLength, std::vector<KivString>& vSlices,
                      char cSeparator);

  // Reads the first "%key=value" or "%key=length,bytes". A plain value ends at the next "%".
  static bool ParseKeyValue(const std::string& strText, std::string& strKey, std::string& strValue);

  // Removes every language suffix, ":ENG" or ":fr", and returns the code of the last.
  static std::string PruneLanguage(std::string& strText);
};
