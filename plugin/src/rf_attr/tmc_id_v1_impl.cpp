#include "plugin/rf_attr/tmc_id_v1_impl.h"

#include <cctype>
#include <cstring>

namespace {

constexpr std::string_view kCountries = "0123456789ABCDEF";
constexpr std::string_view kDirections = "+-PN";

}  // namespace

bool BinTmcId::FromString(const TmcId& text) {
  const std::optional<TmcLocation> location =
      TmcLocation::Parse({text.m_szText, strnlen(text.m_szText, TmcId::kLength)}, kDirections);
  if (!location || location->m_nTable == 0 || location->m_nCode == 0) return false;
  const size_t nCountry =
      kCountries.find(static_cast<char>(std::toupper(static_cast<uint8_t>(location->m_cCountry))));
  if (nCountry == 0 || nCountry == std::string_view::npos) return false;
  *this = {static_cast<uint32_t>(nCountry), location->m_nTable, location->m_nDirection,
           location->m_nCode, false};
  return true;
}

int BinTmcId::ToString(TmcId& text) const {
  text = TmcLocation{kCountries[m_nCountry], m_nTable, m_nDirection, m_nCode}.ToText(kDirections);
  return TmcId::kLength - 1;
}
