#include "common/admin/single_name.h"

#include "common/kiv/kiv_symbol.h"

std::string SingleName::ToString() const {
  return m_strLangTag.empty() ? m_strName : m_strName + KivSymbol::DELIM_COLON + m_strLangTag;
}

void SingleName::FromString(std::string_view strText) {
  const size_t nColon = strText.rfind(KivSymbol::CHAR_DELIM_COLON);
  const std::string_view strTag =
      nColon == std::string_view::npos ? "" : strText.substr(nColon + 1);
  *this = {std::string(strText.substr(0, nColon)), std::string(strTag)};
}
