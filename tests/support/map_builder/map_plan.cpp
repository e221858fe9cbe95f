/*
 * Checks a source and turns it into a plan, grouping the roads into streets and regions and
 * growing a box around each group. Cities are taken first, because postal codes and roads look
 * theirs up in the map that the cities fill. Cities, streets, roads and regions refer to one
 * another by position in the plan's vectors, which only grow, so a position stays right once
 * given.
 */
#include "support/map_builder/map_plan.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <utility>

namespace test {
namespace {

// About eleven metres.
constexpr int32_t kBoxPadding = 100;

void Cover(BinRectangle& box, const BinRectangle& part) {
  box.Union(part.m_ptMin);
  box.Union(part.m_ptMax);
}

// The box of one point of the source.
BinRectangle Surroundings(BinPoint point) {
  // Coordinates count millionths of a degree, so 44500010 passes and 44500001 is refused. At()
  // makes only multiples of the step, but a source filled in memory may hold others.
  if (!point.IsOnEarth() || point.m_nX % kPositionStep != 0 || point.m_nY % kPositionStep != 0) {
    throw std::invalid_argument("a position is off the earth or has more than five decimals");
  }
  // A lone point has no area. Padded by 100, a point at x 5000 spans 4900 to 5100.
  return Padded({point, point}, kBoxPadding);
}

class Planner {
 public:
  Planner(const MapSource& source, Regions eRegions) : m_source(source), m_eRegions(eRegions) {}

  // Moves the plan out at the end, so a planner serves only once.
  MapPlan Plan() && {
    if (m_source.m_vCities.empty()) throw std::invalid_argument("a map needs a city");
    for (const SourceCity& city : m_source.m_vCities) AddCity(city);
    for (const SourcePostalCode& code : m_source.m_vPostalCodes) AddPostalCode(code);
    for (const SourceRoad& road : m_source.m_vRoads) AddRoad(road);
    // Has to follow the roads, which widen the city boxes and reach the map's box only through
    // them.
    for (const PlannedCity& city : m_plan.m_vCities) Cover(m_plan.m_box, city.m_box);
    // Without roads no region has been made, yet a plan promises at least one. It copies the map's
    // box, which must be complete by now.
    if (m_plan.m_vRegions.empty()) m_plan.m_vRegions.emplace_back().m_box = m_plan.m_box;
    return std::move(m_plan);
  }

 private:
  void AddCity(const SourceCity& city) {
    if (!m_cities.emplace(city.m_place, m_plan.m_vCities.size()).second) {
      throw std::invalid_argument(city.m_place.ToString() + " is listed twice");
    }
    m_plan.m_vCities.emplace_back().m_box = Surroundings(city.m_center);
  }

  void AddPostalCode(const SourcePostalCode& code) {
    // The code's position widens the map's box but not the city's.
    m_plan.m_vCities[CityOf(code.m_place)].m_vPostalCodes.push_back(code.m_strCode);
    Cover(m_plan.m_box, Surroundings(code.m_center));
  }

  void AddRoad(const SourceRoad& road) {
    if (road.m_vShape.size() < 2) throw std::invalid_argument("a shape needs two points or more");
    BinRectangle box;
    for (const BinPoint point : road.m_vShape) Cover(box, Surroundings(point));

    const auto nRoad = static_cast<uint32_t>(m_plan.m_vRoads.size());
    PlannedRoad& planned = m_plan.m_vRoads.emplace_back();
    planned.m_nCity = CityOf(road.m_place);
    Cover(m_plan.m_vCities[planned.m_nCity].m_box, box);

    // This reference stays valid through StreetOf, which appends to the streets and not to the
    // regions.
    Region& region = RegionOf(road.m_place);
    region.m_vRoads.push_back(nRoad);
    Cover(region.m_box, box);

    if (road.m_strName.empty()) return;
    planned.m_street = StreetOf(planned.m_nCity, road.m_strName, region);
    PlannedStreet& street = m_plan.m_vStreets[*planned.m_street];
    street.m_vRoads.push_back(nRoad);
    Cover(street.m_box, box);
  }

  uint32_t CityOf(const Place& place) const {
    const auto it = m_cities.find(place);
    if (it == m_cities.end()) {
      throw std::invalid_argument(place.ToString() + " is not a listed city");
    }
    return it->second;
  }

  Region& RegionOf(const Place& place) {
    std::string strTag;
    // With kByState, "USA" and "OR" give "USA/OR". Otherwise the tag stays empty and all roads
    // share one region.
    if (m_eRegions == Regions::kByState) strTag = place.m_strCountry + '/' + place.m_strState;
    // Tags are passed around in lists that commas divide.
    std::replace(strTag.begin(), strTag.end(), ',', ' ');
    const auto [it, bNew] = m_regions.emplace(strTag, m_plan.m_vRegions.size());
    if (bNew) m_plan.m_vRegions.emplace_back().m_strTag = strTag;
    return m_plan.m_vRegions[it->second];
  }

  // A name used in two cities makes two streets. The city settles the region, so listing a street
  // there when it is first met is enough.
  uint32_t StreetOf(uint32_t nCity, const std::string& strName, Region& region) {
    const auto [it, bNew] = m_streets.try_emplace({nCity, strName}, m_plan.m_vStreets.size());
    if (bNew) {
      m_plan.m_vStreets.push_back({nCity, strName, {}, {}});
      region.m_vStreets.push_back(it->second);
    }
    return it->second;
  }

  const MapSource& m_source;
  Regions m_eRegions;
  MapPlan m_plan;
  std::map<Place, uint32_t> m_cities;
  std::map<std::pair<uint32_t, std::string>, uint32_t> m_streets;
  std::map<std::string, size_t> m_regions;
};

}  // namespace

MapPlan PlanMap(const MapSource& source, Regions eRegions) {
  return Planner(source, eRegions).Plan();
}

BinRectangle Padded(const BinRectangle& box, int32_t nPadding) {
  // The padding is added before the clipping, so the sums themselves must fit in 32 bits.
  return {std::max(box.m_ptMin.m_nX - nPadding, -BinPoint::kMaxX),
          std::max(box.m_ptMin.m_nY - nPadding, -BinPoint::kMaxY),
          std::min(box.m_ptMax.m_nX + nPadding, BinPoint::kMaxX),
          std::min(box.m_ptMax.m_nY + nPadding, BinPoint::kMaxY)};
}

}  // namespace test
