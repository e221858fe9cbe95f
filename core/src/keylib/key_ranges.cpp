/*
 * Keeps a list of key ranges that is emptied, filled by pushes, merged and then read. The scanning
 * calls share one stored position, so a list serves one scan at a time. rangesCombine leaves that
 * position alone, so it belongs before the scan.
 */
#include "keylib/key_ranges.h"

#include <algorithm>

namespace KeyLib {
namespace {

// Enough for most queries, and small enough for the allocator's quick path.
constexpr size_t kFirstCapacity = 64;

}  // namespace

void rangesInit(Ranges& ranges) {
  ranges.m_vRanges.clear();
  rangesStartScan(ranges);
}

void rangesFree(Ranges& ranges) { ranges = Ranges(); }

void rangesPush(Ranges& ranges, const Range& range) {
  if (ranges.m_vRanges.capacity() == 0) ranges.m_vRanges.reserve(kFirstCapacity);
  ranges.m_vRanges.push_back(range);
}

int rangesTruncate(Ranges& ranges, int nCount) {
  if (nCount < 0 || nCount >= rangesCount(ranges)) return kOutOfBounds;
  ranges.m_vRanges.resize(nCount);
  // A scan that stood beyond the cut now stands at the new end.
  ranges.m_nScanPosition = std::min(ranges.m_nScanPosition, ranges.m_vRanges.size());
  return kSuccess;
}

int rangesPop(Ranges& ranges, int nCount) {
  // Too large a count turns negative here and is rejected by rangesTruncate: of 5 ranges, removing
  // 2 keeps 3, while removing 6 asks for -1.
  return nCount < 1 ? kOutOfBounds : rangesTruncate(ranges, rangesCount(ranges) - nCount);
}

bool rangesAdvance(Ranges& ranges) {
  if (ranges.m_nScanPosition >= ranges.m_vRanges.size()) return false;
  ++ranges.m_nScanPosition;
  return true;
}

bool rangesThisRange(const Ranges& ranges, Range& range) {
  if (ranges.m_nScanPosition >= ranges.m_vRanges.size()) return false;
  range = ranges.m_vRanges[ranges.m_nScanPosition];
  return true;
}

bool rangesNextRange(Ranges& ranges, Range& range) {
  return rangesThisRange(ranges, range) && rangesAdvance(ranges);
}

bool rangeExtend(Range& kept, const Range& next) {
  // Keys are unsigned, so the order is tested first; the difference would wrap for an overlap.
  // After 3-5, a range from 6 joins and one from 7 does not.
  if (next.first > kept.last && next.first - kept.last > 1) return false;
  kept.last = next.last;
  return true;
}

void rangesCombine(Ranges& ranges) {
  std::vector<Range>& vRanges = ranges.m_vRanges;
  size_t nKept = 0;
  for (const Range& range : vRanges) {
    // `nKept` never exceeds the position being read, so no unread range is overwritten. 1-3, 4-6,
    // 9-9 become 1-6, 9-9.
    if (nKept == 0 || !rangeExtend(vRanges[nKept - 1], range)) vRanges[nKept++] = range;
  }
  vRanges.resize(nKept);
}

bool rangesContained(const std::vector<Range>& vRanges, const Range& range, Range& holder,
                     bool& bOverlaps) {
  // Binary search for the first range that ends at or after the start of `range`; no other can
  // hold it. Touching ranges are not joined: with 1-3 and 4-6 listed, 2-5 overlaps but is not
  // contained.
  const auto it = std::partition_point(vRanges.begin(), vRanges.end(), [&](const Range& listed) {
    return listed.last < range.first;
  });
  bOverlaps = it != vRanges.end() && it->first <= range.last;
  if (!bOverlaps || it->first > range.first || it->last < range.last) return false;
  holder = *it;
  return true;
}

int rangesIndexFromKey(const Ranges& ranges, Key key) {
  const std::vector<Range>& vRanges = ranges.m_vRanges;
  const auto it = std::find_if(vRanges.begin(), vRanges.end(), [key](const Range& listed) {
    return listed.first <= key && key <= listed.last;
  });
  return it == vRanges.end() ? -1 : static_cast<int>(it - vRanges.begin());
}

}  // namespace KeyLib
