// The plain values in which the geocoding service lists streets and their junctions.
#pragma once

#include <cstdint>
#include <string>

struct StreetCandidate {
  std::string m_strName;  // as the map spells it
  uint16_t m_nCount = 1;  // how many streets of the search bear the name
};

struct XStreetInfo {
  std::string m_strName;  // of the street that crosses
  int32_t m_nLat = 0;     // the junction, in hundred-thousandths of a degree
  int32_t m_nLon = 0;
};
