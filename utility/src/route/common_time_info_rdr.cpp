/*
 * Decodes the time zone and the time-bound rules of a record. Init splits a shared block into a
 * period table and a zone table; Read then takes 16-bit numbers from the record's bit stream,
 * looks them up in those tables and copies the bytes found into the result. Init has to succeed
 * before a record is read. A failed step marks the BitCursor, and the outermost call asks it once
 * at the end.
 */
#include "utility/route/common_time_info_rdr.h"

namespace {

constexpr uint32_t kOffsetBytes = sizeof(uint32_t);
constexpr uint32_t kZoneNumberBits = 16;
constexpr uint32_t kRuleBits = 48;
constexpr uint32_t kZoneHeaderBytes = 2 * sizeof(int32_t);
// Every rule gets a copy of its period, so a small record could otherwise ask for gigabytes.
constexpr uint64_t kMaxPeriodBytesPerEdge = 1 << 22;

}  // namespace

void CommonTimeInfoRdr::Table::TakeOffsets(BitCursor& in) {
  m_nOffsets = in.Fit(m_nOffsets, kOffsetBytes * kBitsPerByte);
  m_pOffsets = in.AlignedBytes(m_nOffsets * kOffsetBytes);
}

// Needs TakeOffsets first, because the last offset is also the size of the data.
void CommonTimeInfoRdr::Table::TakeData(BitCursor& in) {
  m_data.m_nBytes = m_nOffsets > 0 ? Offset(m_nOffsets - 1) : 0;
  m_data.m_pBytes = in.AlignedBytes(m_data.m_nBytes);
}

uint32_t CommonTimeInfoRdr::Table::Offset(uint32_t nIndex) const {
  return LoadLittleEndian<uint32_t>(m_pOffsets + nIndex * kOffsetBytes);
}

// Entry i runs from offset i - 1 to offset i, so number 0 finds nothing. With offsets 0, 5, 12,
// Find(2) gives the 7 bytes from 5 on; two equal offsets give an empty entry, not a failure.
std::optional<CommonTimeInfoRdr::Entry> CommonTimeInfoRdr::Table::Find(uint32_t nIndex) const {
  if (nIndex == 0 || nIndex >= m_nOffsets) return std::nullopt;
  const uint32_t nBegin = Offset(nIndex - 1);
  const uint32_t nEnd = Offset(nIndex);
  if (nBegin > nEnd || nEnd > m_data.m_nBytes) return std::nullopt;
  return Entry{m_data.m_pBytes + nBegin, nEnd - nBegin};
}

bool CommonTimeInfoRdr::Init(const BYTE* pBlock, size_t nBytes) {
  BitCursor in(pBlock, nBytes);
  m_periods.m_nOffsets = in.U32();
  m_zones.m_nOffsets = in.U32();
  // Both offset lists lie before either data area, so this order must stay.
  m_periods.TakeOffsets(in);
  m_zones.TakeOffsets(in);
  m_periods.TakeData(in);
  m_zones.TakeData(in);
  if (!in.Ok()) Reset();
  return in.Ok();
}

void CommonTimeInfoRdr::ReadZone(BitCursor& in, TimeZoneInfo& zone) const {
  const std::optional<Entry> entry = m_zones.Find(in.U16());
  if (!entry || entry->m_nBytes < kZoneHeaderBytes) {
    in.Fail();
    return;
  }
  const BYTE* pZone = entry->m_pBytes;
  zone.m_nOffset = LoadLittleEndian<int32_t>(pZone);
  zone.m_nDaylightShift = LoadLittleEndian<int32_t>(pZone + sizeof(int32_t));
  zone.m_vDaylightPeriod.assign(pZone + kZoneHeaderBytes, pZone + entry->m_nBytes);
}

void CommonTimeInfoRdr::ReadRules(BitCursor& in,
                                  std::vector<TimeRelatedRestriction>& vRules) const {
  uint64_t nPeriodBytes = 0;
  for (TimeRelatedRestriction& rule : vRules) {
    rule.m_nId = in.U32();
    const std::optional<Entry> period = m_periods.Find(in.U16());
    // Summed in 64 bits and tested before the copy, so the sum cannot wrap past the limit.
    if (period) nPeriodBytes += period->m_nBytes;
    if (!period || nPeriodBytes > kMaxPeriodBytesPerEdge) {
      in.Fail();
      return;
    }
    rule.m_vPeriod.assign(period->m_pBytes, period->m_pBytes + period->m_nBytes);
  }
}

void CommonTimeInfoRdr::Read(BitCursor& in, TimeRelatedInfo* pInfo) const {
  const uint32_t nRules = in.U16();
  if (!pInfo) {
    // Passes the zone number and the rules unread: 3 rules take 16 + 3 * 48 = 160 bits.
    in.Skip(kZoneNumberBits + nRules * kRuleBits);
    return;
  }
  ReadZone(in, pInfo->m_zone);
  pInfo->m_vRestrictions.resize(in.Fit(nRules, kRuleBits));
  ReadRules(in, pInfo->m_vRestrictions);
}

// When this gives 0, the info may be partly filled.
int CommonTimeInfoRdr::GetTimeRelatedInfo(const BYTE* pRecord, uint32_t nBit,
                                          TimeRelatedInfo& info) const {
  BitCursor in = BitCursor::Unbounded(pRecord, nBit);
  Read(in, &info);
  return in.Ok() ? in.BitsRead() : 0;
}
