/*
 * Reads and writes the restrictions at both ends of an edge together with their time rules. A
 * block holds the two counts, the list to the end, the list from the end and the time rules, and
 * reader and writer must keep to that order. WritePlainRecord drafts a whole record in memory
 * before any of it reaches the real stream.
 */
#include "plugin/rf_attr/restriction_block.h"

#include "common/stream/record_writer.h"
#include "common/stream/vesk_memory_file.h"
#include "utility/route/coder_helper.h"

namespace {

constexpr uint32_t kShortCountBits = 4;
// Not 15, because two counts of 15 would make the byte 0xFF, which announces the long form.
constexpr uint32_t kMaxShortCount = 14;
constexpr uint32_t kLongCountsEscape = 0xFF;
constexpr size_t kMaxCount = UINT8_MAX;
constexpr size_t kMaxPlainRecordBytes = 4096;
// An id and the length of the period.
constexpr uint32_t kRuleHeaderBits = 64;

void ReadPeriod(BitCursor& in, std::vector<BYTE>* pPeriod) {
  const uint32_t nBytes = in.U32();
  const BYTE* pBytes = in.AlignedBytes(nBytes);
  // The pointer is used only after the cursor has confirmed that the bytes were there.
  if (pPeriod && in.Ok()) pPeriod->assign(pBytes, pBytes + nBytes);
}

void ReadTimeRules(BitCursor& in, TimeRelatedInfo* pInfo) {
  const uint32_t nRules = in.Count(kMaxFieldBits, kRuleHeaderBits);
  // Without rules neither the time zone nor its daylight period is stored, and WriteTimeRules
  // stops at the same place.
  if (nRules == 0) return;
  const int32_t nOffset = in.I32();
  const int32_t nDaylightShift = in.I32();
  if (pInfo) pInfo->m_zone = {nOffset, nDaylightShift, {}};
  ReadPeriod(in, pInfo ? &pInfo->m_zone.m_vDaylightPeriod : nullptr);
  for (uint32_t i = 0; i < nRules && in.Ok(); ++i) {
    const uint32_t nId = in.U32();
    if (pInfo) pInfo->m_vRestrictions.push_back({nId, {}});
    ReadPeriod(in, pInfo ? &pInfo->m_vRestrictions.back().m_vPeriod : nullptr);
  }
}

void WritePeriod(RecordWriter& out, const std::vector<BYTE>& vPeriod) {
  out.U32(static_cast<uint32_t>(vPeriod.size())).AlignedBytes(vPeriod.data(), vPeriod.size());
}

void WriteTimeRules(RecordWriter& out, const TimeRelatedInfo& info) {
  out.U32(info.Count());
  if (info.Count() == 0) return;
  const TimeZoneInfo& zone = info.m_zone;
  WritePeriod(out.I32(zone.m_nOffset).I32(zone.m_nDaylightShift), zone.m_vDaylightPeriod);
  for (const TimeRelatedRestriction& rule : info.m_vRestrictions) {
    WritePeriod(out.U32(rule.m_nId), rule.m_vPeriod);
  }
}

}  // namespace

RestrictionCounts ReadRestrictionCounts(BitCursor& in) {
  const uint32_t nByte = in.U8();
  // The braces fix the order of the two reads: the count to the end comes first, as in the writer.
  if (nByte == kLongCountsEscape) return {in.U8(), in.U8()};
  return {nByte & LowBitsMask(kShortCountBits), nByte >> kShortCountBits};
}

void ReadRestrictionBlock(BitCursor& in, EdgeRestrictions* pRestrictions) {
  const RestrictionCounts counts = ReadRestrictionCounts(in);
  CoderHelper::ReadRestrictions(in, counts.m_nToEnd, ListOf(pRestrictions, true));
  CoderHelper::ReadRestrictions(in, counts.m_nFromEnd, ListOf(pRestrictions, false));
  ReadTimeRules(in, TimeInfoOf(pRestrictions));
}

void WriteRestrictionBlock(RecordWriter& out, const EdgeRestrictions& restrictions) {
  // The lists are kept with the one from the end first, the reverse of their order in the stream.
  const auto& [vFromEnd, vToEnd] = restrictions.m_aLists;
  const auto nToEnd = static_cast<uint32_t>(vToEnd.size());
  const auto nFromEnd = static_cast<uint32_t>(vFromEnd.size());
  if (nToEnd > kMaxCount || nFromEnd > kMaxCount) out.Fail();
  if (nToEnd <= kMaxShortCount && nFromEnd <= kMaxShortCount) {
    // Two restrictions to the end and one from it give 1 << 4 | 2 = 0x12.
    out.U8(nFromEnd << kShortCountBits | nToEnd);
  } else {
    out.U8(kLongCountsEscape).U8(nToEnd).U8(nFromEnd);
  }
  out.AlignedBytes(vToEnd.data(), nToEnd * sizeof(Restriction));
  out.AlignedBytes(vFromEnd.data(), nFromEnd * sizeof(Restriction));
  WriteTimeRules(out, restrictions.m_timeInfo);
}

int WritePlainRecord(OutputStream* pOut, const std::function<void(RecordWriter&)>& write) {
  VeskMemoryFile record;
  record.Resize(2 * kMaxPlainRecordBytes);  // Left to itself it would grow by many megabytes.
  RecordWriter draft(&record);
  write(draft);
  // A failed draft or one above 4096 bytes returns -1 with nothing written to pOut.
  if (!draft.Ok() || record.GetDataLength() > kMaxPlainRecordBytes) return -1;
  return RecordWriter(pOut).AlignedBytes(record.GetData(), record.GetDataLength()).BitsWritten();
}
