#include "plugin/rf_attr/tmc_location.h"

#include "common/bits/bit_fields.h"
#include "plugin/base/value_text.h"
#include "plugin/rf_attr/fixed_digits.h"

namespace {

constexpr size_t kTableAt = 1;
constexpr size_t kTableDigits = 2;
constexpr size_t kDirectionAt = kTableAt + kTableDigits;
constexpr size_t kCodeAt = kDirectionAt + 1;

}  // namespace

std::optional<TmcLocation> TmcLocation::Parse(std::string_view text, std::string_view directions) {
  if (text.size() < kCodeAt) return std::nullopt;
  const auto nTable = static_cast<uint32_t>(LeadingInteger(text.substr(kTableAt, kTableDigits)));
  const size_t nDirection = directions.find(text[kDirectionAt]);
  const auto nCode = static_cast<uint32_t>(LeadingInteger(text.substr(kCodeAt)));
  if (nTable > LowBitsMask(kTableBits) || nDirection == std::string_view::npos ||
      nCode > LowBitsMask(kCodeBits)) {
    return std::nullopt;
  }
  return TmcLocation{text[0], nTable, static_cast<uint32_t>(nDirection), nCode};
}

TmcId TmcLocation::ToText(std::string_view directions) const {
  TmcId id;
  id.m_szText[0] = m_cCountry;
  WriteFixedDigits(id.m_szText + kTableAt, kTableDigits, m_nTable);
  id.m_szText[kDirectionAt] = directions[m_nDirection];
  WriteFixedDigits(id.m_szText + kCodeAt, TmcId::kLength - kCodeAt, m_nCode);
  return id;
}
