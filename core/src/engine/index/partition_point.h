// Binary search over positions, for index items that are decoded only when they are looked at.
#pragma once

#include <cstdint>

// The first position in [nFrom, nTo) that `isBefore` rejects, or `nTo`. On items that are out of
// order it still ends, within those bounds.
template <class Predicate>
uint32_t PartitionPoint(uint32_t nFrom, uint32_t nTo, Predicate isBefore) {
  while (nFrom < nTo) {
    const uint32_t nMiddle = nFrom + (nTo - nFrom) / 2;
    if (isBefore(nMiddle)) {
      nFrom = nMiddle + 1;
    } else {
      nTo = nMiddle;
    }
  }
  return nFrom;
}
