#include "raw_admin_parts.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr size_t kNotFound = std::string_view::npos;

void Drop(std::string_view& strText, size_t nCount) {
  strText.remove_prefix(std::min(nCount, strText.size()));
}

}  // namespace

void RawAdminParts::ReadTexts(AdminAreaInfoHelper::TextsBySide& texts, bool bFirstOnly) {
  while (const std::optional<Part> part = Next()) {
    if (!part->text) continue;
    if (bFirstOnly && part->strSide == AdminAreaInfoHelper::kBothSides) {
      if (texts.empty()) texts.emplace(part->strSide, *part->text);
      return;
    }
    const auto [itText, bNew] = texts.emplace(part->strSide, *part->text);
    if (!bNew && !bFirstOnly) itText->second.append("\\").append(*part->text);
  }
}

bool RawAdminParts::ReadNames(AdminAreaInfoHelper::NamesBySide& names) {
  while (const std::optional<Part> part = Next()) {
    const size_t nColon = part->text ? part->text->rfind(':') : kNotFound;
    if (nColon == kNotFound) return false;
    const std::string strLanguage(part->text->substr(nColon + 1));
    names[std::string(part->strSide)][strLanguage].emplace_back(part->text->substr(0, nColon));
  }
  return true;
}

std::optional<RawAdminParts::Part> RawAdminParts::Next() {
  const size_t nToken = m_strToken.empty() ? kNotFound : m_strRest.find(m_strToken);
  if (nToken == kNotFound) return std::nullopt;
  Drop(m_strRest, nToken);
  std::string_view strPart = m_strRest.substr(0, m_strRest.find('%', 1));
  Drop(m_strRest, strPart.size());

  Drop(strPart, m_strToken.size());
  std::string_view strSide = strPart.substr(0, 1);
  if (strSide == AdminAreaInfoHelper::kPlusSide || strSide == AdminAreaInfoHelper::kMinusSide) {
    Drop(strPart, strSide.size());
  } else {
    strSide = AdminAreaInfoHelper::kBothSides;
  }
  Drop(strPart, 1);  // the separator, whatever it is
  return Part{strSide, TextOf(strPart)};
}

// A length that is too large, or negative, takes the text to the end of the part.
std::optional<std::string_view> RawAdminParts::TextOf(std::string_view strValue) const {
  const size_t nDelimiter = strValue.find(m_strLengthDelimiter);
  if (nDelimiter == kNotFound) return std::nullopt;
  const std::string strLength(strValue.substr(0, nDelimiter));
  return strValue.substr(nDelimiter + m_strLengthDelimiter.size(),
                         std::strtoul(strLength.c_str(), nullptr, 10));
}
