/*
 * Keeps the names of a feature in one vector, ordered as official, alternate, route number and
 * exit number, with three offsets that mark where the later sections begin. Reading scans the text
 * once per section in that order, so the offsets are running totals of the counts found. Writing
 * walks the vector and asks SectionKey which key an index belongs to.
 */
#include "utility/kiv/kiv_multi_name.h"

#include <string_view>

#include "common/kiv/kiv_symbol.h"
#include "common/text/utf8_case.h"
#include "utility/kiv/kiv_string.h"

namespace {

constexpr size_t kNotFound = std::string::npos;

std::string EntryHead(const char* szSectionKey) {
  return std::string(KivSymbol::DELIM_PERCENT) + szSectionKey;
}

}  // namespace

bool KivMultiName::Init(const std::vector<SingleName>& vNames, uint32_t nOffsetAN,
                        uint32_t nOffsetRN, uint32_t nOffsetEX) {
  // Offsets may not decrease or pass the end of the vector, and equal neighbours mean an empty
  // section. With offsets 2, 2, 3 and four names, 0 and 1 are official, 2 is a route number and 3
  // an exit number.
  if (nOffsetAN > nOffsetRN || nOffsetRN > nOffsetEX || nOffsetEX > vNames.size()) {
    *this = {};
    return false;
  }
  m_vNames = vNames;
  m_nOffsetAN = nOffsetAN;
  m_nOffsetRN = nOffsetRN;
  m_nOffsetEX = nOffsetEX;
  return true;
}

bool KivMultiName::FromString(const char* pText, uint32_t nLength) {
  const std::string strText = KivString(pText, nLength).ToString();
  const auto ReadSection = [&](const char* szKey) {
    return GetPartPage(strText, EntryHead(szKey), KivSymbol::DELIM_PERCENT, KivSymbol::DELIM_COMMA,
                       m_vNames);
  };
  m_vNames.clear();
  // Each call appends to m_vNames, so the calls must follow the order of the sections.
  m_nOffsetAN = ReadSection(KivSymbol::ATTR_KEY_OFFICIAL_NAME);
  m_nOffsetRN = m_nOffsetAN + ReadSection(KivSymbol::ATTR_KEY_ALTERNATE_NAME);
  m_nOffsetEX = m_nOffsetRN + ReadSection(KivSymbol::ATTR_KEY_ROUTE_NUMBER);
  // Exit numbers run to the end of the vector, so their count needs no offset.
  ReadSection(KivSymbol::ATTR_KEY_EXIT_NUMBER);
  return true;
}

std::string KivMultiName::ToString() const {
  std::string strText;
  for (size_t i = 0; i < m_vNames.size(); ++i) {
    if (i > 0) strText += KivSymbol::DELIM_VERTICAL;
    const std::string strValue = m_vNames[i].ToString();
    // The number before the comma is the value's size in bytes, 7 for "Main St".
    strText += EntryHead(SectionKey(i)) + KivSymbol::DELIM_EQUAL + std::to_string(strValue.size()) +
               KivSymbol::DELIM_COMMA + strValue;
  }
  return strText;
}

// Appends the names found under strKey and returns their count. It searches an upper-case copy of
// the text, so the names are stored in upper case too.
uint32_t KivMultiName::GetPartPage(const std::string& strText, const std::string& strKey,
                                   const std::string& /*strPrefix*/, const std::string& strComma,
                                   std::vector<SingleName>& vNames) {
  std::string strUpper = strText;
  ToUpperUTF8(strUpper.data());

  uint32_t nFound = 0;
  for (size_t nPos = strUpper.find(strKey); nPos != kNotFound; ++nFound) {
    const size_t nLengthStart = nPos + strKey.size() + sizeof(KivSymbol::CHAR_NEW_DELIM_KEYVALUE);
    const size_t nComma = strUpper.find(strComma, nLengthStart);
    if (nComma == kNotFound) break;
    const KivString length(&strUpper[nLengthStart], static_cast<uint32_t>(nComma - nLengthStart));
    const int32_t nValueLength = length.ToInt();
    // A negative length would turn into a huge count in substr. The names found so far are kept.
    if (nValueLength < 0) break;

    const size_t nValueStart = nComma + strComma.size();
    std::string_view strValue = std::string_view(strUpper).substr(nValueStart, nValueLength);
    // The value also ends at the first vertical bar, even if the stated length goes further.
    strValue = strValue.substr(0, strValue.find(KivSymbol::CHAR_DELIM_VERTICAL));
    vNames.emplace_back().FromString(strValue);
    // Goes on behind the value, so that key text inside it doesn't start another entry.
    nPos = strUpper.find(strKey, nValueStart + strValue.size());
  }
  return nFound;
}

const char* KivMultiName::SectionKey(size_t nName) const {
  if (nName < m_nOffsetAN) return KivSymbol::ATTR_KEY_OFFICIAL_NAME;
  if (nName < m_nOffsetRN) return KivSymbol::ATTR_KEY_ALTERNATE_NAME;
  if (nName < m_nOffsetEX) return KivSymbol::ATTR_KEY_ROUTE_NUMBER;
  return KivSymbol::ATTR_KEY_EXIT_NUMBER;
}
