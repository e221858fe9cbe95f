// The results of reverse geocoding: plain values, with names as the map spells them.
#pragma once

#include <cstdint>
#include <string>

struct BaseStreetAddress {
  // The nearest point of the street, in hundred-thousandths of a degree.
  int32_t m_nLat = 0;
  int32_t m_nLon = 0;
  std::string m_strHouseNumber;  // never found
  std::string m_strStreet;
  std::string m_strCity;
  std::string m_strPostalCode;  // never found
  std::string m_strState;
  std::string m_strCountry;
};

namespace quilo {

struct RgcAddress : BaseStreetAddress {
  std::string m_strCrossStreet;  // empty when the street meets no other
};

}  // namespace quilo
