// The budgets of one reader's caches, in bytes. A cache with a budget of 0 is off.
#pragma once

#include <cstdint>

constexpr uint32_t kDefaultSubBlockFeatures = 128;

struct CacheSizes {
  uint32_t m_nFileBlocks = 0;
  uint32_t m_nFeatureBlocks = 0;
  uint32_t m_nAttrIndexLevel1 = 0;
  uint32_t m_nAttrIndexLevel2 = 0;
  uint32_t m_nSubBlockFeatures = kDefaultSubBlockFeatures;  // records that are loaded together
};
