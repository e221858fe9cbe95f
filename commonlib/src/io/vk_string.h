// Small helpers on byte strings. All are reentrant.
#pragma once

#include <string>
#include <string_view>
#include <vector>

bool vk_startswith(std::string_view strText, std::string_view strPrefix);
bool vk_endswith(std::string_view strText, std::string_view strSuffix);

// True when the text holds nothing but the digits 0 to 9, and so also when it is empty.
bool vk_IsDigit(std::string_view strText);
// Punctuation that carries no meaning in an address, and NUL.
bool vk_IsDelimiter(char cChar);

// Replaces vWords by the runs of characters between white space.
void vk_SplitBySpace(std::string_view strText, std::vector<std::string>& vWords);

// Drops the delimiters, leaves one blank between words and joins neighbouring numbers:
// "12 34  St. Mary's" becomes "1234 St Marys". False when no word is left.
bool vk_EraseDelim(std::string& strText);

// The path of strName as seen from strDir; an absolute name stands for itself.
std::string vk_join_path(const std::string& strDir, const std::string& strName);
