// Positions as the services and their callers exchange them: latitude first.
#pragma once

#include <cstdint>

// In hundred-thousandths of a degree.
struct BaseIntLatLon {
  static constexpr double kUnitsPerDegree = 100000;
  static constexpr int32_t kBinUnitsPerUnit = 10;  // A BinPoint is this much finer.

  friend constexpr bool operator==(BaseIntLatLon a, BaseIntLatLon b) {
    return a.m_nLat == b.m_nLat && a.m_nLon == b.m_nLon;
  }
  friend constexpr bool operator!=(BaseIntLatLon a, BaseIntLatLon b) { return !(a == b); }

  int32_t m_nLat = 0;
  int32_t m_nLon = 0;
};

// In degrees.
struct BaseDoubleLatLon {
  double m_dLat = 0;
  double m_dLon = 0;
};

using QAV_INT_POINT = BaseIntLatLon;
using tagVK_INT_POINT = BaseIntLatLon;
