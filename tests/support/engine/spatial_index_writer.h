// Writes the spatial index of a feature set.
#pragma once

#include <vector>

#include "engine/index/spatial_index.h"
#include "support/common/bytes.h"

namespace test {

// How a two-level index is cut into blocks. The cut does not depend on the records, so features can
// be numbered before their records are written.
struct SpatialBlockLayout {
  uint32_t m_nSelectorBits = 24;
  // At most 2 to the (32 - m_nSelectorBits). Fewer leave gaps in the feature indexes.
  uint32_t m_nItemsPerBlock = 200;
};

// The feature index of the `nOrdinal`-th feature in key order, in an index of that type.
uint32_t FeatureIndexAt(uint32_t nIndexType, const SpatialBlockLayout& layout, uint32_t nOrdinal);

// The index's header followed by its data, to be stored at `nOffset`. The header's data offset is
// filled in. `vFeatures` ascend by key, and their records follow one another up to `nRecordsEnd`.
Bytes WriteSpatialIndex(SpatialIndexHeader header, const SpatialBlockLayout& layout,
                        std::vector<SpatialKeyDwordItem> vFeatures, FilePosition nRecordsEnd,
                        FilePosition nOffset);

}  // namespace test
