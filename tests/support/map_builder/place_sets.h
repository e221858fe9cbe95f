// The feature sets that describe places, all of which lie in the file that is always open.
#pragma once

#include <vector>

#include "support/map_builder/set_layout.h"

namespace test {

// Gives the id of each city's area.
std::vector<FeatureId> AddAreas(MapWriter& map, const MapContent& content);

void AddCityCenters(MapWriter& map, const MapContent& content,
                    const std::vector<FeatureId>& vAreaIds);
void AddPostalCenters(MapWriter& map, const MapContent& content);

// One for each tagged region, through which a search finds the files that it needs.
void AddProvinces(MapWriter& map, const MapContent& content);

}  // namespace test
