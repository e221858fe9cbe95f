// The turn restrictions of a road, and their selection by time.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "common/route/restriction.h"
#include "common/time/time_related_info.h"

using RestrictionList = std::vector<Restriction>;

// When a time rule lets its restriction through. The encodings do not agree on it.
enum class TimeFilter {
  kAlways,             // the time plays no part
  kOutsidePeriod,      // the time is not in the rule's period
  kMeetsNextTwoHours,  // the period meets the two hours from the time on
};

// Replaces `vSelected` with the restrictions that always hold, and with a time-dependent one once
// for each of its rules that passes the filter. `nTime` is on the scale of TimePoint::FromSeconds.
void SelectRestrictions(const RestrictionList& vAll, const TimeRelatedInfo& timeInfo,
                        uint32_t nTime, TimeFilter eFilter, RestrictionList& vSelected);

// A list as the getters hand it out: its first entry, null when empty, and its length.
inline uint32_t HandOutRestrictions(const RestrictionList& vList, const Restriction** ppFirst) {
  if (ppFirst) *ppFirst = vList.empty() ? nullptr : vList.data();
  return static_cast<uint32_t>(vList.size());
}

struct EdgeRestrictions {
  bool IsEmpty() const { return m_aLists[false].empty() && m_aLists[true].empty(); }

  void Clear() {
    for (RestrictionList& vList : m_aLists) vList.clear();
    m_timeInfo.Clear();
  }

  // The whole list of an end for the time 0, else its selection in `vScratch`.
  const RestrictionList& At(bool bEnd, uint32_t nTime, TimeFilter eFilter,
                            RestrictionList& vScratch) const {
    if (nTime == 0 || eFilter == TimeFilter::kAlways) return m_aLists[bEnd];
    SelectRestrictions(m_aLists[bEnd], m_timeInfo, nTime, eFilter, vScratch);
    return vScratch;
  }

  std::array<RestrictionList, 2> m_aLists;  // by end
  TimeRelatedInfo m_timeInfo;
};

// For parsers that are given no restrictions to fill when they only measure.
inline RestrictionList* ListOf(EdgeRestrictions* pRestrictions, bool bEnd) {
  return pRestrictions ? &pRestrictions->m_aLists[bEnd] : nullptr;
}
inline TimeRelatedInfo* TimeInfoOf(EdgeRestrictions* pRestrictions) {
  return pRestrictions ? &pRestrictions->m_timeInfo : nullptr;
}
