// Takes a road or a shortcut through the helpers that follow its stored links to other features.
#pragma once

#include "common/base/feature_id.h"

class VeskReader;

namespace fuzz {

// Does nothing for a feature of another kind.
void CallRoadHelpers(VeskReader& reader, FeatureId id);

}  // namespace fuzz
