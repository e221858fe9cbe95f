/*
 * Encodes road descriptions as common data and one record per road, in a plain or a compressed
 * form. The constructor goes through all roads first and builds the tables, and Record then looks
 * up the words, ids, lengths and periods of a single road in them. A road must therefore not
 * change between the two steps. JoinRoads comes before both, since the links are part of what the
 * tables cover.
 */
#include "support/plugin/route_writer.h"

#include <algorithm>
#include <cstdlib>

#include "plugin/rf_attr/route_attr_ex_impl.h"
#include "plugin/rf_attr/route_attr_impl.h"
#include "support/plugin/encoding_check.h"

namespace test {
namespace {

// Nothing is masked, so a value too wide for its field would spill into the next one.
constexpr uint32_t At(uint32_t nBit, uint32_t nField) { return nField << nBit; }

bool HasRestrictions(const RoadRoute& road) {
  return !road.m_aEnds[0].m_vRestrictions.empty() || !road.m_aEnds[1].m_vRestrictions.empty();
}

bool HasGradeLevels(const RoadRoute& road) {
  return road.m_aEnds[0].m_nGradeLevel != 0 || road.m_aEnds[1].m_nGradeLevel != 0;
}

// Fills the low 17 bits, which both forms share. The defaults of RoadRoute give 10 + (5 << 5) + (6
// << 8) + (1 << 13) = 9898.
uint32_t ClassBits(const RoadRoute& road) {
  return At(0, road.m_nSpeedCategory) | At(5, road.m_nFunctionClass) | At(8, road.m_nRoadType) |
         At(13, road.m_nSubRoadType);
}

// Bits 17, 18 and 23 announce the optional parts of the record, so their conditions must stay the
// same as those in PlainRecord.
uint32_t PlainWord(const RoadRoute& road) {
  return ClassBits(road) | At(17, HasRestrictions(road)) | At(18, road.m_upLink.m_nStatus != 0) |
         At(20, road.m_nTrafficFlow) | At(22, road.m_bThroughTraffic) |
         At(23, HasGradeLevels(road)) | At(24, road.m_bToll) | At(25, road.m_bHov) |
         At(26, road.m_nDriveSide) | At(28, road.m_bUnpaved);
}

// Has separate flags for each end, where the plain word has one for both. Through traffic, drive
// side and the unpaved flag are not in it; CompressedRecord writes them after the word.
uint32_t CompressedWord(const RoadRoute& road) {
  uint32_t nWord = ClassBits(road) | At(17, road.m_upLink.m_nStatus != 0) |
                   At(19, road.m_nTrafficFlow) | At(30, road.m_bToll) | At(31, road.m_bHov);
  for (uint32_t nEnd = 0; nEnd < 2; ++nEnd) {
    const RouteEnd& end = road.m_aEnds[nEnd];
    // The first end uses bits 23, 25 and 27, the last end bits 24, 26 and 28.
    nWord |= At(23 + nEnd, end.m_next.IsValid()) | At(25 + nEnd, !end.m_vRestrictions.empty()) |
             At(27 + nEnd, end.m_nGradeLevel != 0);
  }
  return nWord;
}

void WriteCounts(BitWriter& out, const RoadRoute& road) {
  const size_t nFirst = road.m_aEnds[0].m_vRestrictions.size();
  const size_t nLast = road.m_aEnds[1].m_vRestrictions.size();
  // A count of 15 is kept out of the short form because two of them would look like the 0xFF that
  // marks the long one. With 15 and 2 restrictions, both counts therefore take a byte each, which
  // limits an end to 255.
  if (nFirst < 15 && nLast < 15) {
    out.Bits(nLast, 4).Bits(nFirst, 4);
  } else {
    out.U8(0xFF).U8(nLast).U8(nFirst);
  }
}

void WriteLists(BitWriter& out, const RoadRoute& road) {
  // The last end comes first, as in the counts. Each restriction takes 2 + 25 + 4 + 1 = 32 bits.
  for (const int nEnd : {1, 0}) {
    for (const Restriction& word : road.m_aEnds[nEnd].m_vRestrictions) {
      out.Align().Bits(word.m_nKind, 2).Bits(word.m_nId, 25).Bits(word.m_nType, 4);
      out.Flag(word.m_bTimeDependent);
    }
  }
}

void WritePlainTimeInfo(BitWriter& out, const TimeRelatedInfo& info) {
  out.U32(info.Count());
  // Without entries the zone is left out too, and the zero count is all that is stored.
  if (info.Count() == 0) return;
  const TimeZoneInfo& zone = info.m_zone;
  out.I32(zone.m_nOffset).I32(zone.m_nDaylightShift);
  out.U32(zone.m_vDaylightPeriod.size()).Append(zone.m_vDaylightPeriod);
  for (const TimeRelatedRestriction& rule : info.m_vRestrictions) {
    out.U32(rule.m_nId).U32(rule.m_vPeriod.size()).Append(rule.m_vPeriod);
  }
}

// The way from a road to its neighbour as differences of set and index, both 0 at a dead end.
struct EdgeDistance {
  EdgeDistance(FeatureId own, DirectedEdgeId next) {
    if (!next.IsValid()) return;
    m_nSets = next.m_id.SetId() - own.SetId();
    // The 64-bit operand keeps the sign: from index 5 to index 2 the distance is -3.
    m_nIndexes = int64_t{next.m_id.Index()} - own.Index();
  }

  int m_nSets = 0;
  int64_t m_nIndexes = 0;
};

// Stores each distance as a sign flag and a magnitude, so -3 becomes a clear flag and 3. A road
// linked to itself has distance 0 like a dead end, and only the validity flag tells them apart.
void WritePlainHeader(BitWriter& out, const RoadRoute& road) {
  const auto& [first, last] = road.m_aEnds;
  const EdgeDistance toFirst(road.m_id, first.m_next);
  const EdgeDistance toLast(road.m_id, last.m_next);
  out.Flag(first.m_next.IsValid()).Flag(last.m_next.IsValid());
  out.Flag(toFirst.m_nIndexes > 0).Flag(first.m_next.IsForward());
  out.Flag(toLast.m_nIndexes > 0).Flag(last.m_next.IsForward());
  out.Bits(first.m_nAngle, 10).Bits(last.m_nAngle, 10);
  // The four zero bits fill up the flags and angles to 32 bits.
  out.Flag(toFirst.m_nSets > 0).Flag(toLast.m_nSets > 0).Bits(0, 4);
  out.U16(std::abs(toFirst.m_nSets)).U16(std::abs(toLast.m_nSets)).U32(road.m_nLength);
  out.U32(std::abs(toFirst.m_nIndexes)).U32(std::abs(toLast.m_nIndexes)).U64(0);
}

// These bytes are both the key in m_zoneIndexes and the stored entry, so equal zones share one
// entry.
Bytes StoredZone(const TimeZoneInfo& zone) {
  BitWriter out;
  return out.I32(zone.m_nOffset).I32(zone.m_nDaylightShift).Append(zone.m_vDaylightPeriod).Data();
}

// A table of the common time information. Making it numbers its entries.
struct TimeTable {
  explicit TimeTable(std::map<Bytes, uint32_t>& entries) {
    if (entries.empty()) return;
    // The leading 0 lets entry i lie between offsets i - 1 and i, and makes the numbers start at
    // 1. Entries of 4 and 6 bytes give the offsets 0, 4, 10 and the numbers 1 and 2.
    m_offsets.U32(0);
    m_nOffsets = 1;
    for (auto& [entry, nIndex] : entries) {
      nIndex = m_nOffsets++;
      m_offsets.U32(m_data.Append(entry).Data().size());
    }
  }

  uint32_t m_nOffsets = 0;
  BitWriter m_offsets;
  BitWriter m_data;
};

std::vector<uint32_t> RepeatedWords(const std::vector<RoadRoute>& vRoads) {
  std::map<uint32_t, size_t> counts;
  for (const RoadRoute& road : vRoads) ++counts[CompressedWord(road)];
  std::vector<uint32_t> vWords;
  for (const auto& [nWord, nCount] : counts) {
    // A repeated word is returned as often as it occurs, so that its frequency reaches the Huffman
    // code.
    if (nCount > 1) vWords.insert(vWords.end(), nCount, nWord);
  }
  return vWords;
}

}  // namespace

void JoinRoads(const std::vector<JunctionArm>& vArms) {
  // Without this, a single arm would be linked to itself.
  if (vArms.size() < 2) return;
  for (size_t i = 0; i < vArms.size(); ++i) {
    // The modulo closes the ring, so the last arm leads to the first and two arms lead to each
    // other.
    const JunctionArm& next = vArms[(i + 1) % vArms.size()];
    vArms[i].m_pRoad->m_aEnds[vArms[i].m_bLastEnd].m_next = {next.m_pRoad->m_id, next.m_bLastEnd};
  }
}

RouteWriter::RouteWriter(RouteForm eForm, const std::vector<RoadRoute>& vRoads) : m_eForm(eForm) {
  if (eForm == RouteForm::kPlain) {
    BuildPlainTable(vRoads);
    return;
  }
  BuildCodes(vRoads);
  // An id writer exists only if some road has such a link; otherwise its table is empty and its
  // size 0.
  const Bytes tables[] = {m_words->Table(), m_connectedIds ? m_connectedIds->Table() : Bytes(),
                          m_upLinkIds ? m_upLinkIds->Table() : Bytes(), m_lengths->Table()};
  const Bytes timeTables = BuildTimeTables(vRoads);
  BitWriter out;
  // All four sizes come before the first table, while the time tables carry their size directly in
  // front of them.
  for (const Bytes& table : tables) out.U32(table.size());
  for (const Bytes& table : tables) out.Append(table);
  m_commonData = out.U32(timeTables.size()).Append(timeTables).Data();
}

AttributeSpec RouteWriter::Attribute() const {
  return m_eForm == RouteForm::kPlain ? AttributeOf<RouteAttrImpl>("RA", m_commonData)
                                      : AttributeOf<RouteAttrExImpl>("RA", m_commonData);
}

BitWriter RouteWriter::Record(const RoadRoute& road) const {
  return m_eForm == RouteForm::kPlain ? PlainRecord(road) : CompressedRecord(road);
}

void RouteWriter::BuildPlainTable(const std::vector<RoadRoute>& vRoads) {
  BitWriter words;
  for (const RoadRoute& road : vRoads) {
    const uint32_t nWord = PlainWord(road);
    // A new word gets the number of words before it, which is also its place in the table. For the
    // words A, B, A the table is A, B with the indexes 0 and 1.
    if (m_wordIndexes.try_emplace(nWord, m_wordIndexes.size()).second) words.U32(nWord);
  }
  m_commonData = BitWriter().U32(m_wordIndexes.size()).Append(words).Data();
}

// Collects exactly what CompressedRecord will write, repeats included. The conditions in both must
// agree, or a record would need a code that was never built.
void RouteWriter::BuildCodes(const std::vector<RoadRoute>& vRoads) {
  std::vector<FeatIdWriter::Link> vConnected;
  std::vector<FeatIdWriter::Link> vUpLinks;
  std::vector<int32_t> vLengths;
  for (const RoadRoute& road : vRoads) {
    for (const RouteEnd& end : road.m_aEnds) {
      if (end.m_next.IsValid()) vConnected.emplace_back(road.m_id, end.m_next.m_id);
    }
    if (road.m_upLink.m_nStatus != 0) vUpLinks.emplace_back(road.m_id, road.m_upLink.m_id);
    vLengths.push_back(static_cast<int32_t>(road.m_nLength));
  }
  // The catch-all is needed because RepeatedWords leaves out the words that occur once.
  m_words.emplace(RepeatedWords(vRoads), CatchAll::kYes);
  if (!vConnected.empty()) m_connectedIds.emplace(vConnected);
  if (!vUpLinks.empty()) m_upLinkIds.emplace(vUpLinks);
  m_lengths.emplace(vLengths);
}

Bytes RouteWriter::BuildTimeTables(const std::vector<RoadRoute>& vRoads) {
  for (const RoadRoute& road : vRoads) {
    for (const TimeRelatedRestriction& rule : road.m_timeInfo.m_vRestrictions) {
      m_periodIndexes.try_emplace(rule.m_vPeriod);
      // Inside the loop over rules, so a road without any adds no zone.
      m_zoneIndexes.try_emplace(StoredZone(road.m_timeInfo.m_zone));
    }
  }
  // Numbers follow the key order of the map, so all roads must be collected before a table is
  // made.
  const TimeTable periods(m_periodIndexes);
  const TimeTable zones(m_zoneIndexes);
  BitWriter out;
  out.U32(periods.m_nOffsets).U32(zones.m_nOffsets);
  out.Append(periods.m_offsets).Append(zones.m_offsets);
  return out.Append(periods.m_data).Append(zones.m_data).Data();
}

BitWriter RouteWriter::PlainRecord(const RoadRoute& road) const {
  BitWriter out;
  // Throws std::out_of_range if the road's word is not in the table, as after a change to its
  // flags.
  out.Align().U32(m_wordIndexes.at(PlainWord(road)));
  WritePlainHeader(out, road);
  if (HasRestrictions(road)) {
    WriteCounts(out, road);
    WriteLists(out, road);
    WritePlainTimeInfo(out, road.m_timeInfo);
  }
  if (HasGradeLevels(road)) {
    // One level other than zero is enough to store both: 0 and 8 are written as two numbers.
    for (const RouteEnd& end : road.m_aEnds) out.U16(end.m_nGradeLevel);
  }
  if (road.m_upLink.m_nStatus != 0) out.U8(road.m_upLink.m_nStatus).Id(road.m_upLink.m_id);
  return out;
}

BitWriter RouteWriter::CompressedRecord(const RoadRoute& road) const {
  BitWriter out;
  out.Align();
  if (const uint32_t nWord = CompressedWord(road); m_words->HasCode(nWord)) {
    m_words->Write(out, nWord);
  } else {
    // A word without a code follows the escape in its full 32 bits.
    m_words->WriteCatchAll(out).U32(nWord);
  }
  out.Flag(road.m_bThroughTraffic).Bits(road.m_nDriveSide, 2).Flag(road.m_bUnpaved);
  for (const RouteEnd& end : road.m_aEnds) {
    // A dead end writes nothing here; bits 23 and 24 of the word already tell.
    if (!end.m_next.IsValid()) continue;
    m_connectedIds->Write(out.Flag(end.m_next.IsForward()), road.m_id, end.m_next.m_id);
  }
  m_lengths->Write(out, static_cast<int32_t>(road.m_nLength));
  if (HasRestrictions(road)) WriteCompressedRestrictions(out, road);
  for (const RouteEnd& end : road.m_aEnds) {
    if (end.m_nGradeLevel != 0) out.U16(end.m_nGradeLevel);
  }
  for (const RouteEnd& end : road.m_aEnds) {
    // Rounds to the nearest of 64 steps per full turn, 180 being half the divisor: 90 gives 16,
    // and 100 gives 18 instead of 17.
    if (end.m_next.IsValid()) out.Bits((end.m_nAngle * 64 + 180) / 360, 6);
  }
  if (road.m_upLink.m_nStatus != 0) {
    m_upLinkIds->Write(out.Bits(road.m_upLink.m_nStatus, 3), road.m_id, road.m_upLink.m_id);
  }
  return out;
}

void RouteWriter::WriteCompressedRestrictions(BitWriter& out, const RoadRoute& road) const {
  WriteCounts(out, road);
  WriteLists(out, road);
  const TimeRelatedInfo& info = road.m_timeInfo;
  out.Flag(info.Count() != 0);
  if (info.Count() == 0) return;
  out.U16(info.Count()).U16(m_zoneIndexes.at(StoredZone(info.m_zone)));
  for (const TimeRelatedRestriction& rule : info.m_vRestrictions) {
    // Unlike the plain form, which repeats the bytes of each period, this stores a 16-bit number
    // from the shared table.
    out.U32(rule.m_nId).U16(m_periodIndexes.at(rule.m_vPeriod));
  }
}

}  // namespace test
