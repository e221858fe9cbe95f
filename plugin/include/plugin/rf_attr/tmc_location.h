// The fields of a TMC location's text, which the two packed forms share.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "common/attr/road/attr_traffic_locations.h"

struct TmcLocation {
  static constexpr uint32_t kTableBits = 6;
  static constexpr uint32_t kDirectionBits = 2;
  static constexpr uint32_t kCodeBits = 16;

  // `directions` are the four direction characters in the order of their numbers, on which the
  // packed forms differ. Nothing for a text with another direction, or with a number that does not
  // fit its field.
  static std::optional<TmcLocation> Parse(std::string_view text, std::string_view directions);
  TmcId ToText(std::string_view directions) const;

  char m_cCountry;
  uint32_t m_nTable;
  uint32_t m_nDirection;
  uint32_t m_nCode;
};
