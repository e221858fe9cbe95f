// The stored form of the feature-id codec: a header, one mapping for each target feature set in
// ascending order of its id, a Huffman table of slots (the mappings' positions) when there are
// several, and a group table of deltas.
//
// A target is coded relative to a reference feature that the reader knows: the group code of its
// index's distance from the predicted one, then the code of its slot, if there is a slot table.
#pragma once

#include <cstdint>

#include "common/base/feature_id.h"

constexpr uint32_t kMaxTargetFeatureSets = 64;

struct FeatIdStreamHeader {
  uint32_t nGroupTableSize;
  uint32_t nSlotTableSize : 23;
  uint32_t bHasSlotTable : 1;
  uint32_t nMappingCount : 8;
};
static_assert(sizeof(FeatIdStreamHeader) == 8);

// Predicts a target's index in one feature set from the reference's index.
struct FeatIndexMapping {
  uint16_t nSetId = 0;
  uint16_t nReserved = 0;
  uint32_t nReferenceBase = UINT32_MAX;
  uint32_t nTargetBase = UINT32_MAX;
  float fSlope = 0;

  // Stored deltas depend on every detail of this arithmetic, including the wrapping difference
  // and the saturation.
  uint32_t Predict(FeatureId reference) const {
    if (reference.SetId() == nSetId) return reference.Index();
    const double dOffset = static_cast<double>(reference.Index() - nReferenceBase) * fSlope;
    const double dIndex = nTargetBase + dOffset;
    if (dIndex >= UINT32_MAX) return UINT32_MAX;
    return dIndex > 0 ? static_cast<uint32_t>(dIndex) : 0;
  }
};
static_assert(sizeof(FeatIndexMapping) == 16);
