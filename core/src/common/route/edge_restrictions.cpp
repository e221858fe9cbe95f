#include "common/route/edge_restrictions.h"

#include "common/time/validity_period.h"

namespace {

constexpr int kWindowHours = 2;

bool Passes(const TimeRelatedRestriction& rule, const TimePoint& time, TimeFilter eFilter) {
  const ValidityPeriod period(rule.m_vPeriod);
  if (eFilter == TimeFilter::kOutsidePeriod) return !period.IsContain(time);
  TimePoint windowEnd = time;
  windowEnd.AddHours(kWindowHours);
  return period.IsContain(time, windowEnd);
}

}  // namespace

void SelectRestrictions(const RestrictionList& vAll, const TimeRelatedInfo& timeInfo,
                        uint32_t nTime, TimeFilter eFilter, RestrictionList& vSelected) {
  vSelected.clear();
  const TimePoint time = TimePoint::FromSeconds(nTime);
  for (const Restriction& restriction : vAll) {
    if (!restriction.m_bTimeDependent) {
      vSelected.push_back(restriction);
      continue;
    }
    for (const TimeRelatedRestriction& rule : timeInfo.m_vRestrictions) {
      if (rule.m_nId == restriction.m_nId && Passes(rule, time, eFilter)) {
        vSelected.push_back(restriction);
      }
    }
  }
}
