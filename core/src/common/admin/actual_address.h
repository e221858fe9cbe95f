// An address that is written out, without references to other features.
#pragma once

#include <string>

struct ActualAddress {
  std::string m_strHouseNumber;
  std::string m_strStreetName;
  std::string m_strExtra;  // carried along as stored; the library gives it no meaning
};
