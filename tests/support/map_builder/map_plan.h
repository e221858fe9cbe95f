// What follows from a source before any feature has an id: its streets and regions, and
// the box of each. Cities and roads are known by their positions in the source's lists.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/geometry/bin_rectangle.h"
#include "support/map_builder/map_source.h"

namespace test {

struct PlannedCity {
  BinRectangle m_box;  // holds its centre and its roads
  std::vector<std::string> m_vPostalCodes;
};

struct PlannedStreet {
  uint32_t m_nCity = 0;
  std::string m_strName;
  BinRectangle m_box;
  std::vector<uint32_t> m_vRoads;
};

struct PlannedRoad {
  uint32_t m_nCity = 0;
  std::optional<uint32_t> m_street;
};

// The streets and roads that are stored together.
struct Region {
  std::string m_strTag;  // empty for the one region of a map that is not divided
  BinRectangle m_box;
  std::vector<uint32_t> m_vStreets;
  std::vector<uint32_t> m_vRoads;
};

// Every box has an area, and none of what it holds lies on its border.
struct MapPlan {
  BinRectangle m_box;
  std::vector<PlannedCity> m_vCities;
  std::vector<PlannedStreet> m_vStreets;
  std::vector<PlannedRoad> m_vRoads;
  std::vector<Region> m_vRegions;  // at least one
};

enum class Regions { kOne, kByState };

// Throws std::invalid_argument for a source that breaks its rules.
MapPlan PlanMap(const MapSource& source, Regions eRegions);

// Grown on every side, as far as the earth goes.
BinRectangle Padded(const BinRectangle& box, int32_t nPadding);

}  // namespace test
