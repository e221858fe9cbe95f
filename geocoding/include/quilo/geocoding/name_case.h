// How the services tell that a name of the map is a text they were given. They upper-case what they
// are given, while a map may store its names in mixed case, so the two meet in upper case.
#pragma once

#include <string_view>

#include "utility/text/geocode_string_utils.h"

inline bool EqualInUpperCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  return a == b || GeocodeStringUtils::StringToUpper(a) == GeocodeStringUtils::StringToUpper(b);
}

inline bool BeginsInUpperCase(std::string_view strName, std::string_view strText) {
  return strName.size() >= strText.size() &&
         EqualInUpperCase(strName.substr(0, strText.size()), strText);
}
