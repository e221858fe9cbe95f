/*
 * Puts the parts of an address together into lines for display, leaving out the separators of
 * empty parts.
 */
#include "quilo/geocoding/address_records.h"

#include <string_view>

namespace quilo {
namespace {

void AppendPart(std::string& strLine, std::string_view separator, const std::string& strPart) {
  if (strPart.empty()) return;
  if (!strLine.empty()) strLine += separator;
  strLine += strPart;
}

}  // namespace

// A postal code stands alone, a city gives city and state, and the other types add the country:
// AUSTIN, TX against AUSTIN, TX, USA.
std::string AdminCenter::GetDisplayString() const {
  if (m_nType == kPostalCode) return m_strPostalCode;
  std::string strText = m_strCity + ", " + m_strState;
  if (m_nType != kCity) strText.append(", ").append(m_strCountry);
  return strText;
}

// The lines are built onto what the address holds. From empty lines, 12, MAIN ST and OAK give 12
// MAIN ST @ OAK, while a missing city leaves the place line to begin with the state.
void ConstructTwoBoxString(FullAddress& address) {
  const CombinedAddress& parts = address.m_combined;
  std::string& strStreetLine = address.m_strLine1;
  if (!parts.m_strHouseNumber.empty()) strStreetLine.assign(parts.m_strHouseNumber).append(" ");
  strStreetLine += parts.m_strStreet;
  if (!parts.m_strCrossStreet.empty()) strStreetLine.append(" @ ").append(parts.m_strCrossStreet);

  std::string& strPlaceLine = address.m_strLine2;
  if (!parts.m_strCity.empty()) strPlaceLine = parts.m_strCity;
  AppendPart(strPlaceLine, ", ", parts.m_strState);
  AppendPart(strPlaceLine, " ", parts.m_strPostalCode);
}

}  // namespace quilo
