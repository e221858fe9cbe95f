// What a map is built from: cities, postal codes and roads. A source is read from a folder of text
// files, or filled in memory:
//
//   const Place elm{"USA", "OR", "Elmford"};
//   MapSource source;
//   source.m_vCities.push_back({elm, At(44.5, -123.2)});
//   source.m_vRoads.push_back({elm, "Main St", {1, 99}, {2, 98}, {At(44.5, -123.2), At(...)}});
#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "common/geometry/bin_point.h"

namespace test {

// A map holds positions to five decimals of a degree, which is this many units of a BinPoint.
constexpr int32_t kPositionStep = 10;

inline BinPoint At(double dLat, double dLon) {
  const auto round = [](double dDegrees) {
    return static_cast<int32_t>(std::lround(dDegrees * 1e5)) * kPositionStep;
  };
  return {round(dLon), round(dLat)};
}

// The names that together identify a city.
struct Place {
  bool operator<(const Place& other) const {
    return std::tie(m_strCountry, m_strState, m_strCity) <
           std::tie(other.m_strCountry, other.m_strState, other.m_strCity);
  }
  std::string ToString() const { return m_strCity + ", " + m_strState + ", " + m_strCountry; }

  std::string m_strCountry;
  std::string m_strState;
  std::string m_strCity;
};

struct SourceCity {
  Place m_place;
  BinPoint m_center;
};

struct SourcePostalCode {
  std::string m_strCode;
  Place m_place;
  BinPoint m_center;
};

// The house numbers on one side of a road, from its first point to its last, up or down. Two even
// ends mean even numbers only, two odd ends odd only, otherwise both.
struct SourceNumbers {
  SourceNumbers() = default;  // a side without houses
  SourceNumbers(uint32_t nFrom, uint32_t nTo) : m_bPresent(true), m_nFrom(nFrom), m_nTo(nTo) {}

  bool m_bPresent = false;
  uint32_t m_nFrom = 0;
  uint32_t m_nTo = 0;
};

// Roads meet where they share a first or last point, and nowhere else. The roads of one name in one
// city are one street.
struct SourceRoad {
  Place m_place;
  std::string m_strName;  // may be empty
  SourceNumbers m_left;
  SourceNumbers m_right;
  std::vector<BinPoint> m_vShape;  // two points or more
};

// Postal codes and roads lie in cities of the list.
struct MapSource {
  std::vector<SourceCity> m_vCities;
  std::vector<SourcePostalCode> m_vPostalCodes;
  std::vector<SourceRoad> m_vRoads;
};

// Reads three UTF-8, tab-separated files, each with a header line. Coordinates are degrees.
//
//   cities.tsv        country state city lat lon
//   postal_codes.tsv  code country state city lat lon
//   roads.tsv         country state city name left_from left_to right_from right_to shape
//
// A shape is "lat lon,lat lon,...". The last two files may be missing. Throws std::runtime_error,
// naming the file and the line, for anything that is wrong.
MapSource ReadMapSource(const std::string& strFolder);

// The source folder of the invented town in examples/.
std::string SampleTownFolder();

// The same source with every city, state and road name in upper case, as many public street files
// store them.
MapSource InUpperCase(MapSource source);

}  // namespace test
