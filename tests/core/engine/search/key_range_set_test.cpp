/*
 * Tests the arithmetic on sorted key ranges against plain bit operations on small masks, which
 * serve as the model.
 */
#include "engine/search/key_range_set.h"

#include <gtest/gtest.h>

namespace {

// Sets of seven keys, as bit masks, at both ends of the key space.
constexpr unsigned kKeys = 7;

// Turns each run of set bits into one inclusive range: bits 1, 2 and 4 over base 0 give {1, 2} and
// {4, 4}.
KeyRanges RangesOf(unsigned nMask, SpatialKey nBase) {
  KeyRanges vRanges;
  for (unsigned i = 0; i < kKeys; ++i) {
    if ((nMask >> i & 1) == 0) continue;
    if (i == 0 || (nMask >> (i - 1) & 1) == 0) vRanges.push_back({nBase + i, 0});
    vRanges.back().last = nBase + i;
  }
  return vRanges;
}

TEST(KeyRangeSet, AgreesWithBitSets) {
  // The second base makes the seventh key kNoSpatialKey itself.
  for (const SpatialKey nBase : {SpatialKey{0}, kNoSpatialKey - kKeys + 1}) {
    for (unsigned nPair = 0; nPair < 1 << 2 * kKeys; ++nPair) {
      const unsigned nA = nPair >> kKeys, nB = nPair % (1 << kKeys);
      KeyRanges vA = RangesOf(nA, nBase);
      const KeyRanges vB = RangesOf(nB, nBase);
      ASSERT_EQ(Difference(vA, vB), RangesOf(nA & ~nB, nBase)) << nA << ' ' << nB;
      ASSERT_EQ(SymmetricDifference(vA, vB), RangesOf(nA ^ nB, nBase)) << nA << ' ' << nB;
      // AddRange changes vA, so the union has to be checked last.
      for (const SpatialKeyRange& range : vB) AddRange(vA, range);
      ASSERT_EQ(vA, RangesOf(nA | nB, nBase)) << nA << ' ' << nB;
    }
  }
}

TEST(KeyRangeSet, FindsTheGapAroundAKey) {
  const KeyRanges vRanges = {{10, 20}, {30, 40}};
  EXPECT_EQ(GapAround(vRanges, 3), (SpatialKeyRange{0, 9}));
  EXPECT_EQ(GapAround(vRanges, 21), (SpatialKeyRange{21, 29}));
  EXPECT_EQ(GapAround(vRanges, 99), (SpatialKeyRange{41, kNoSpatialKey}));
}

}  // namespace
