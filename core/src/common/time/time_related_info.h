// When the time-dependent restrictions of a road hold. Plain values that own their bytes; a period
// is the stored form of a ValidityPeriod.
#pragma once

#include <cstdint>
#include <vector>

#include "common/base/types.h"

struct TimeZoneInfo {
  int32_t m_nOffset = 0;         // from UTC
  int32_t m_nDaylightShift = 0;  // 0 without daylight saving
  std::vector<BYTE> m_vDaylightPeriod;
};

// One time rule. A restriction may have several.
struct TimeRelatedRestriction {
  uint32_t m_nId = 0;  // of the Restriction
  std::vector<BYTE> m_vPeriod;
};

struct TimeRelatedInfo {
  uint32_t Count() const { return static_cast<uint32_t>(m_vRestrictions.size()); }

  void Clear() {
    m_zone.m_nOffset = 0;
    m_zone.m_nDaylightShift = 0;
    m_zone.m_vDaylightPeriod.clear();
    m_vRestrictions.clear();
  }

  TimeZoneInfo m_zone;
  std::vector<TimeRelatedRestriction> m_vRestrictions;
};
