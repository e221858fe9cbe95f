// The list of key ranges that a search collects, with a scan position for reading it. Searches push
// their ranges in ascending order. Used by one thread at a time.

#pragma once

#include <cstddef>
#include <vector>

#include "keylib/key_types.h"

namespace KeyLib {

struct Ranges {
  std::vector<Range> m_vRanges;
  size_t m_nScanPosition = 0;
};

// Empties the list. Its memory is kept for the next search, until rangesFree.
void rangesInit(Ranges& ranges);
void rangesFree(Ranges& ranges);

void rangesPush(Ranges& ranges, const Range& range);
// Keeps the first `nCount` ranges; kOutOfBounds unless that removes at least one.
int rangesTruncate(Ranges& ranges, int nCount);
// Removes the last `nCount` ranges; kOutOfBounds for fewer than one or more than there are.
int rangesPop(Ranges& ranges, int nCount);
inline int rangesCount(const Ranges& ranges) { return static_cast<int>(ranges.m_vRanges.size()); }

// Scanning. Each of these is false once the scan has passed the last range.
inline void rangesStartScan(Ranges& ranges) { ranges.m_nScanPosition = 0; }
bool rangesAdvance(Ranges& ranges);
bool rangesThisRange(const Ranges& ranges, Range& range);
bool rangesNextRange(Ranges& ranges, Range& range);

// Lets `kept` end where `next` ends, provided that there is no gap between them.
bool rangeExtend(Range& kept, const Range& next);
// Merges neighbours that overlap or touch.
void rangesCombine(Ranges& ranges);
// Does nothing, since the ranges arrive in order.
inline void rangesSort(Ranges& /*ranges*/) {}

// Whether one of the ascending, disjoint `vRanges` holds all of `range`; `holder` is then that
// one. `bOverlaps` says whether any of them shares a key with it.
bool rangesContained(const std::vector<Range>& vRanges, const Range& range, Range& holder,
                     bool& bOverlaps);
// The position of the first range that holds the key, or -1.
int rangesIndexFromKey(const Ranges& ranges, Key key);

}  // namespace KeyLib
