#include "utility/route/common_time_info_gen.h"

#include <algorithm>
#include <cstdio>
#include <functional>

#include "common/bits/little_endian.h"

namespace {

using Bytes = std::vector<BYTE>;

void AppendWord(Bytes& bytes, size_t nValue) {
  bytes.resize(bytes.size() + sizeof(uint32_t));
  StoreLittleEndian(&bytes[bytes.size() - sizeof(uint32_t)], static_cast<uint32_t>(nValue));
}

void Append(Bytes& bytes, const Bytes& more) {
  bytes.insert(bytes.end(), more.begin(), more.end());
}

void Append(Bytes& bytes, const TRIItem& item) { Append(bytes, item.m_vPeriod); }

void Append(Bytes& bytes, const TimeZoneInfo& zone) {
  AppendWord(bytes, static_cast<uint32_t>(zone.m_nOffset));
  AppendWord(bytes, static_cast<uint32_t>(zone.m_nDaylightShift));
  Append(bytes, zone.m_vDaylightPeriod);
}

bool IsShorterOrLess(const Bytes& a, const Bytes& b) {
  return a.size() != b.size() ? a.size() < b.size() : a < b;
}

struct StoredTable {
  size_t OffsetCount() const { return m_offsets.size() / sizeof(uint32_t); }

  Bytes m_offsets;
  Bytes m_entries;
};

template <class T>
StoredTable BuildTable(const std::map<T, uint32_t>& counts, std::map<T, uint16_t>& indexes) {
  std::vector<ItemFreqencyCollect<T>> vItems;
  vItems.reserve(counts.size());
  for (const auto& [item, nCount] : counts) vItems.push_back({nCount, item});
  std::sort(vItems.begin(), vItems.end(), std::greater<>());

  StoredTable table;
  if (!vItems.empty()) AppendWord(table.m_offsets, 0);
  for (const ItemFreqencyCollect<T>& counted : vItems) {
    indexes[counted.m_item] = static_cast<uint16_t>(table.OffsetCount());
    Append(table.m_entries, counted.m_item);
    AppendWord(table.m_offsets, table.m_entries.size());
  }
  return table;
}

template <class T>
uint16_t IndexOf(const std::map<T, uint16_t>& indexes, const T& item) {
  const auto it = indexes.find(item);
  return it == indexes.end() ? 0 : it->second;
}

}  // namespace

bool operator<(const TRIItem& a, const TRIItem& b) {
  return IsShorterOrLess(a.m_vPeriod, b.m_vPeriod);
}

bool operator<(const TimeZoneInfo& a, const TimeZoneInfo& b) {
  if (a.m_nOffset != b.m_nOffset) return a.m_nOffset < b.m_nOffset;
  if (a.m_nDaylightShift != b.m_nDaylightShift) return a.m_nDaylightShift < b.m_nDaylightShift;
  return IsShorterOrLess(a.m_vDaylightPeriod, b.m_vDaylightPeriod);
}

void CommonTimeInfoGen::AddTimeRelatedInfo(const TimeRelatedInfo* pInfo) {
  if (!pInfo || pInfo->Count() == 0) return;
  ++m_zoneCounts[pInfo->m_zone];
  for (const TimeRelatedRestriction& rule : pInfo->m_vRestrictions) {
    ++m_periodCounts[{rule.m_vPeriod}];
  }
}

uint32_t CommonTimeInfoGen::GenCommonData() {
  std::printf("[CommonTimeInfoGen]Number of Common Time Restriction is: %zu\n",
              m_periodCounts.size());
  std::printf("[CommonTimeInfoGen]Number of Common Time Zone is: %zu\n", m_zoneCounts.size());
  m_vBlock.clear();
  m_periodIndexes.clear();
  m_zoneIndexes.clear();
  if (m_periodCounts.size() > UINT16_MAX || m_zoneCounts.size() > UINT16_MAX) return 0;

  const StoredTable periods = BuildTable(m_periodCounts, m_periodIndexes);
  const StoredTable zones = BuildTable(m_zoneCounts, m_zoneIndexes);
  AppendWord(m_vBlock, periods.OffsetCount());
  AppendWord(m_vBlock, zones.OffsetCount());
  Append(m_vBlock, periods.m_offsets);
  Append(m_vBlock, zones.m_offsets);
  Append(m_vBlock, periods.m_entries);
  Append(m_vBlock, zones.m_entries);
  return static_cast<uint32_t>(m_vBlock.size());
}

bool CommonTimeInfoGen::GenCommonData(BYTE* pTarget, uint32_t& nSize) const {
  if (!pTarget || nSize < m_vBlock.size()) return false;
  std::copy(m_vBlock.begin(), m_vBlock.end(), pTarget);
  nSize = static_cast<uint32_t>(m_vBlock.size());
  return true;
}

uint16_t CommonTimeInfoGen::GetTimeRestrictionIndex(const TimeRelatedRestriction& rule) const {
  return IndexOf(m_periodIndexes, TRIItem{rule.m_vPeriod});
}

uint16_t CommonTimeInfoGen::GetTimeZoneIndex(const TimeZoneInfo& zone) const {
  return IndexOf(m_zoneIndexes, zone);
}
