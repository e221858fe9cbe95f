#include "utility/text/common_string_util.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr char kDelimiters[] = "@#$%&*+-/=_|~.,'!()\" \t\n\r";
constexpr size_t kWideCharacterSize = 3;

template <class IsSeparator>
void SplitDroppingEmpty(std::string_view strText, std::vector<std::string>& vPieces,
                        IsSeparator isSeparator) {
  vPieces.clear();
  size_t nStart = 0;
  for (size_t i = 0; i <= strText.size(); ++i) {
    if (i < strText.size() && !isSeparator(strText[i])) continue;
    if (nStart < i) vPieces.emplace_back(strText.substr(nStart, i - nStart));
    nStart = i + 1;
  }
}

// A lead byte announces its character's size by its leading one-bits.
size_t AnnouncedSize(char cLead) {
  size_t nOnes = 0;
  for (unsigned nMask = 0x80; static_cast<unsigned char>(cLead) & nMask; nMask >>= 1) ++nOnes;
  return std::max<size_t>(nOnes, 1);
}

// Visits each character but whitespace. The last may be shorter than its lead byte announces.
template <class Visit>
void ForEachCharacter(std::string_view strText, Visit visit) {
  while (!strText.empty()) {
    const std::string_view strCharacter = strText.substr(0, AnnouncedSize(strText.front()));
    if (!CommonStringUtil::_IsSpace(strCharacter.front())) visit(strCharacter);
    strText.remove_prefix(strCharacter.size());
  }
}

}  // namespace

bool CommonStringUtil::IsDelimiter(char c) { return std::strchr(kDelimiters, c) != nullptr; }

void CommonStringUtil::EraseDelim(std::string& strText) {
  strText.erase(std::remove_if(strText.begin(), strText.end(), IsDelimiter), strText.end());
}

std::string& CommonStringUtil::FormatString(std::string& strText) {
  EraseDelim(strText);
  for (char& c : strText) c = tolower(c);
  return strText;
}

void CommonStringUtil::_SplitBySeperator(std::string_view strText,
                                         std::vector<std::string>& vPieces, char cSeparator) {
  SplitDroppingEmpty(strText, vPieces, [cSeparator](char c) { return c == cSeparator; });
}

void CommonStringUtil::_SplitBySpace(std::string_view strText, std::vector<std::string>& vPieces) {
  SplitDroppingEmpty(strText, vPieces, _IsSpace);
}

void CommonStringUtil::SplitUtf8Str2Words(const char* szText,
                                          std::vector<std::string>& vCharacters) {
  if (!szText || !*szText) return;
  vCharacters.clear();
  ForEachCharacter(szText,
                   [&](std::string_view strCharacter) { vCharacters.emplace_back(strCharacter); });
}

void CommonStringUtil::SplitUtf8Str2Words(const char* szText, std::vector<std::string>& vWide,
                                          std::vector<std::string>& vNarrow) {
  if (!szText) return;
  ForEachCharacter(szText, [&](std::string_view strCharacter) {
    const size_t nSize = AnnouncedSize(strCharacter.front());
    if (nSize == 1) vNarrow.emplace_back(strCharacter);
    if (nSize == kWideCharacterSize) vWide.emplace_back(strCharacter);
  });
}
