// What the signs at a junction say for one road, in two forms. Both are plain values.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct SRRelaID {
  uint32_t id = 0xFFFFFFFF;
  uint8_t type = 0;
};

// A sign relationship. Each text holds all entries of its list: "%ON=4,Main|%ON=3,Elm".
struct SRInfo : SRRelaID {
  std::string m_strOfficialNames;
  std::string m_strPlaceNames;
  std::string m_strOtherDestinations;
  std::string m_strExitNumbers;
  std::string m_strRouteNumbers;
};

struct SPNameType {
  std::string m_strText;
  uint8_t kind = 0;  // or 'T', 'B', 'E'
};

struct SPNameDirType {
  std::string m_strText;
  uint8_t direction = 0;  // or 'N', 'S', 'E', 'W'
  uint8_t kind = 0;
};

// A signpost.
struct SPInfo : SRRelaID {
  std::vector<SPNameType> m_vOfficialNames;
  std::vector<SPNameType> m_vPlaceNames;
  std::vector<SPNameType> m_vOtherDestinations;
  std::vector<SPNameType> m_vExitNumbers;
  std::vector<SPNameDirType> m_vRouteNumbers;
};
