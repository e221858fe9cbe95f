// The feature types that the services search: those that the data description names, else the usual
// ones. For a thread that holds a reader.
#pragma once

#include "engine/file/feat_type.h"

namespace quilo {

// Of address search.
FeatType AdminType();
FeatType RoadType();
FeatType StreetType();
FeatType CityCenterType();
FeatType ZipCenterType();

// Of reverse geocoding.
FeatType RgcRoadType();

}  // namespace quilo
