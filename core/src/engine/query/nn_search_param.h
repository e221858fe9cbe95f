// What a search for the features nearest to a point asks for.
#pragma once

#include <cstdint>

#include "common/geometry/bin_point.h"

struct NNSearchParam {
  BinPoint m_center;
  int32_t m_nRelevanceThreshold = 0;
  uint32_t m_nMaxHits = 0;      // For each step by which the search widens, not in all.
  uint64_t m_nMaxDistance = 0;  // In metres.
  bool m_bFilterByRelevance = false;
};
