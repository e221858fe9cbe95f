// How the services tell that a name of the map is a text they were given. They upper-case what they
// are given, while a map may store its names in mixed case, so the two meet in upper case.
#pragma once

#include <string_view>

#include "utility/text/geocode_string_utils.h"

// Most names differ in a plain letter, which tells them apart without copying them.
inline bool EqualInUpperCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  const auto upper = [](unsigned char c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; };
  for (size_t i = 0; i < a.size(); ++i) {
    const auto cA = static_cast<unsigned char>(a[i]), cB = static_cast<unsigned char>(b[i]);
    if (cA == cB) continue;
    if (cA > 0x7F || cB > 0x7F) {
      return GeocodeStringUtils::StringToUpper(a) == GeocodeStringUtils::StringToUpper(b);
    }
    if (upper(cA) != upper(cB)) return false;
  }
  return true;
}

inline bool BeginsInUpperCase(std::string_view strName, std::string_view strText) {
  return strName.size() >= strText.size() &&
         EqualInUpperCase(strName.substr(0, strText.size()), strText);
}
