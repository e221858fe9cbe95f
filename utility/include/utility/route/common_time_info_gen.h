// Builds the block that a CommonTimeInfoRdr reads: every distinct validity period and time zone of
// a feature set once, the most frequent first. Used by one thread at a time.
#pragma once

#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

#include "common/time/time_related_info.h"

// A period as the key of a table. Rules that differ only in their restriction share one.
struct TRIItem {
  std::vector<BYTE> m_vPeriod;
};

// Of two periods, the shorter comes first.
bool operator<(const TRIItem& a, const TRIItem& b);
bool operator<(const TimeZoneInfo& a, const TimeZoneInfo& b);

template <class T>
struct ItemFreqencyCollect {
  bool operator>(const ItemFreqencyCollect& other) const {
    return std::tie(m_nCount, m_item) > std::tie(other.m_nCount, other.m_item);
  }

  uint32_t m_nCount;
  T m_item;
};

class CommonTimeInfoGen {
 public:
  // Counts an edge's zone and periods. An edge without time rules does not count.
  void AddTimeRelatedInfo(const TimeRelatedInfo* pInfo);

  // Builds the block of all that was ever added, and gives its length. 0, with no block and no
  // indexes, when a table has more entries than 16 bits can number.
  uint32_t GenCommonData();

  // Copies the last block. `nSize` brings the room and receives the length; false, with nothing
  // changed, when there is too little.
  bool GenCommonData(BYTE* pTarget, uint32_t& nSize) const;

  // The number of an entry in the last block; 0 when it is not there.
  uint16_t GetTimeRestrictionIndex(const TimeRelatedRestriction& rule) const;
  uint16_t GetTimeZoneIndex(const TimeZoneInfo& zone) const;

 private:
  std::vector<BYTE> m_vBlock;
  std::map<TRIItem, uint32_t> m_periodCounts;
  std::map<TRIItem, uint16_t> m_periodIndexes;
  std::map<TimeZoneInfo, uint32_t> m_zoneCounts;
  std::map<TimeZoneInfo, uint16_t> m_zoneIndexes;
};
