#include "plugin/connectivity_attr/lane_connectivity_v1_impl.h"

#include <string>

#include "plugin/base/read_list.h"

namespace {

// Records and pairs may take one bit or none, so the size of a value does not bound the memory that
// they need. These do; the pairs are counted over all records of a value. Measuring needs no bound:
// it passes over pairs, and over records of no bits, in one step.
constexpr uint32_t kMaxRecords = BitCursor::kMaxEmptyElements;
constexpr uint32_t kMaxPairs = BitCursor::kMaxEmptyElements;
constexpr uint32_t kNoLane = 0;

// Skips `nPairs` pairs of lanes of `nLaneBits` bits each.
void SkipPairs(BitCursor& in, uint64_t nPairs, uint32_t nLaneBits) {
  if (nPairs == 0) return;
  if (nLaneBits > kMaxFieldBits || (nLaneBits > 0 && nPairs > in.BitsLeft())) {
    in.Fail();
    return;
  }
  in.Skip(nPairs * 2 * nLaneBits);
}

void AppendPair(uint32_t nFrom, uint32_t nTo, std::string& strPairs) {
  if (!strPairs.empty()) strPairs += ',';
  if (nFrom != kNoLane) strPairs += std::to_string(static_cast<int32_t>(nFrom));
  strPairs += '/';
  if (nTo != kNoLane) strPairs += std::to_string(static_cast<int32_t>(nTo));
}

}  // namespace

int LaneConnectivityV1::Decode(RecordCursor& in) { return m_plugin.Parse(in, &m_vRecords); }

int LaneConnectivityV1Impl::Load(CommonDataReader& in) {
  m_layout = in.Value<Layout>();
  return in.BytesRead();
}

int LaneConnectivityV1Impl::Parse(BitCursor& in, std::vector<LCInfo>* pRecords) const {
  const uint32_t nCount = m_layout.m_nRecordCountBase + in.Bits(m_layout.m_nRecordCountBits);
  if (pRecords && nCount > kMaxRecords) return in.Fail();
  const Layout& l = m_layout;
  const bool bEmptyHeads =
      l.m_nIdBits == 0 && l.m_nCodeBits == 0 && l.m_nEndBits == 0 && l.m_nPairCountBits == 0;
  if (!pRecords && bEmptyHeads) {
    SkipPairs(in, uint64_t{nCount} * l.m_nPairCountBase, l.m_nLaneBits);
    return in.BitsRead();
  }
  uint32_t nPairsAllowed = kMaxPairs;
  ReadList(in, nCount, pRecords,
           [&](BitCursor& record, LCInfo* pRecord) { ReadRecord(record, pRecord, nPairsAllowed); });
  return in.BitsRead();
}

void LaneConnectivityV1Impl::ReadRecord(BitCursor& in, LCInfo* pRecord,
                                        uint32_t& nPairsAllowed) const {
  const JunctionRecord head{
      m_layout.m_nIdBase + in.Bits(m_layout.m_nIdBits),
      static_cast<uint8_t>(m_layout.m_nCodeBase + in.Bits(m_layout.m_nCodeBits)),
      static_cast<uint8_t>(m_layout.m_nEndBase + in.Bits(m_layout.m_nEndBits))};
  if (pRecord) {
    static_cast<JunctionRecord&>(*pRecord) = head;
    pRecord->lanePairs.clear();
  }

  const uint32_t nPairs = m_layout.m_nPairCountBase + in.Bits(m_layout.m_nPairCountBits);
  if (!pRecord) {
    SkipPairs(in, nPairs, m_layout.m_nLaneBits);
    return;
  }
  if (nPairs > nPairsAllowed) {
    in.Fail();
    return;
  }
  nPairsAllowed -= nPairs;
  for (uint32_t i = 0; i < nPairs && in.Ok(); ++i) {
    const uint32_t nFrom = m_layout.m_nLaneBase + in.Bits(m_layout.m_nLaneBits);
    const uint32_t nTo = m_layout.m_nLaneBase + in.Bits(m_layout.m_nLaneBits);
    if (pRecord) AppendPair(nFrom, nTo, pRecord->lanePairs);
  }
}
