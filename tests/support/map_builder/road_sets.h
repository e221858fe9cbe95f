// The feature sets of streets and roads, a pair for each region.
//
// Junctions may join roads of different regions, so all sets are added before any is filled.
#pragma once

#include <vector>

#include "support/map_builder/set_layout.h"
#include "support/plugin/compact_shape_writers.h"

namespace test {

class RoadSets {
 public:
  // Borrows the content.
  RoadSets(const MapContent& content, std::vector<FeatureId> vAreaIds);

  // Adds a region's sets with their features, which fixes the features' ids.
  void Add(MapWriter& map, const Region& region);

  // Gives the features of all regions their values.
  void Fill();

 private:
  struct Sets {
    const Region* m_pRegion;
    SetWriter* m_pStreets;
    SetWriter* m_pRoads;
  };

  void PutStreets(SetWriter& set, const Region& region) const;
  void PutRouteAttributes(SetWriter& set, const Region& region) const;
  void PutShapes(SetWriter& set, const Region& region) const;
  void PutAddresses(SetWriter& set, const Region& region) const;

  const MapContent& m_content;
  std::vector<Sets> m_vSets;
  // In the order of the plan's cities, streets and roads.
  std::vector<FeatureId> m_vAreaIds;
  std::vector<FeatureId> m_vStreetIds;
  std::vector<RoadShape> m_vRoads;
};

}  // namespace test
