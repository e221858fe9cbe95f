#include "io/vk_string.h"

#include <algorithm>

namespace {

constexpr std::string_view kDelimiters = "@#$%&*+-/=_|~.,'!()\"/";
constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

}  // namespace

bool vk_startswith(std::string_view strText, std::string_view strPrefix) {
  return strText.substr(0, strPrefix.size()) == strPrefix;
}

bool vk_endswith(std::string_view strText, std::string_view strSuffix) {
  return strText.size() >= strSuffix.size() &&
         strText.substr(strText.size() - strSuffix.size()) == strSuffix;
}

bool vk_IsDigit(std::string_view strText) {
  return std::all_of(strText.begin(), strText.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool vk_IsDelimiter(char cChar) {
  return cChar == '\0' || kDelimiters.find(cChar) != std::string_view::npos;
}

void vk_SplitBySpace(std::string_view strText, std::vector<std::string>& vWords) {
  vWords.clear();
  size_t nStart = strText.find_first_not_of(kWhiteSpace);
  while (nStart != std::string_view::npos) {
    const size_t nEnd = strText.find_first_of(kWhiteSpace, nStart);
    vWords.emplace_back(strText.substr(nStart, nEnd - nStart));
    nStart = strText.find_first_not_of(kWhiteSpace, nEnd);
  }
}

bool vk_EraseDelim(std::string& strText) {
  strText.erase(std::remove_if(strText.begin(), strText.end(), vk_IsDelimiter), strText.end());
  std::vector<std::string> vWords;
  vk_SplitBySpace(strText, vWords);
  if (vWords.empty()) return false;

  strText = vWords.front();
  for (size_t i = 1; i < vWords.size(); ++i) {
    if (!vk_IsDigit(vWords[i - 1]) || !vk_IsDigit(vWords[i])) strText += ' ';
    strText += vWords[i];
  }
  return true;
}

std::string vk_join_path(const std::string& strDir, const std::string& strName) {
  constexpr std::string_view kHere = "./";
  if (strName.empty()) return strDir;
  if (strDir.empty() || strName.front() == '/') return strName;

  std::string strPath = strDir.back() == '/' ? strDir : strDir + '/';
  return strPath.append(strName, vk_startswith(strName, kHere) ? kHere.size() : 0);
}
