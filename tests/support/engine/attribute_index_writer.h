// Writes the attribute index of one attribute of a feature set.
#pragma once

#include <vector>

#include "support/common/bytes.h"

namespace test {

// A feature that is filed under an attribute key.
struct Posting {
  uint32_t m_nAttrKey = 0;
  uint32_t m_nFeatIndex = 0;
  uint32_t m_nSpatialKey = 0;  // As the spatial index stores it.
};

struct AttributeIndexLayout {
  uint32_t m_nKeysPerBlock = 256;  // In a first-level block; 0 for the layout without level 0.
  uint32_t m_nMaxPostingBlockSize = 128;
};

// The index, to be stored at `nOffset`. The postings may come in any order; repeats are dropped.
Bytes WriteAttributeIndex(std::vector<Posting> vPostings, const AttributeIndexLayout& layout,
                          FilePosition nOffset);

}  // namespace test
