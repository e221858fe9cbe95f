// The texts inside requests: the JSON document that says what to search for, and locations.
#pragma once

#include <string>
#include <variant>

#include "common/geometry/lat_lon.h"

inline constexpr char RGC_QUERY[] = "rgc_search_query";
inline constexpr char AC_QUERY[] = "address_search_query";

// {"address_search_query": {"lines": [{"name": ..., "text": STREET},
//                                     {"name": ..., "text": PLACE}]}}
// Below the first key, members are found by position and their names do not matter.
struct AddressQuery {
  std::string m_strStreetLine;
  std::string m_strPlaceLine;
};

// {"rgc_search_query": {"location": {"lat": DEGREES, "lon": DEGREES}}}
struct ReverseQuery {
  BaseIntLatLon m_position;
};

// Holds neither query when the text is malformed.
using SearchQuery = std::variant<std::monostate, AddressQuery, ReverseQuery>;

// Reads the document that opens at the first "{" after the text's first character.
SearchQuery ParseSearchQuery(const std::string& strText);

// Reads "latitude,longitude" in degrees, two decimal numbers that white space may precede. False,
// with `position` unchanged, for any other text and for a place that is not on the earth.
bool ConvertLocation(const std::string& strText, BaseIntLatLon& position);
