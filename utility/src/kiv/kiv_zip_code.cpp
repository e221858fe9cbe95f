/*
 * Keeps codes read from separated text, where reading adds to those already held and succeeds if
 * there are any.
 */
#include "utility/kiv/kiv_zip_code.h"

#include "kiv_fields.h"

bool KivZipCode::FromString(const char* pText, uint32_t nLength) {
  for (const KivString& code : SplitFields({pText, nLength}, kKivItemSeparator)) {
    m_codes.insert(code.ToString());
  }
  return !m_codes.empty();
}

std::string KivZipCode::ToString() const {
  return JoinFields(m_codes, kKivItemSeparator, [](const std::string& strCode) { return strCode; });
}
