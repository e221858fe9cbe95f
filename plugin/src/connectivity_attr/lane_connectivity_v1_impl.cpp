#include "plugin/connectivity_attr/lane_connectivity_v1_impl.h"

#include <string>

#include "plugin/base/read_list.h"

namespace {

// A pair may take no bits, so the size of the record does not bound their number. This does, for
// all records of a value together.
constexpr uint32_t kMaxPairs = BitCursor::kMaxEmptyElements;
constexpr uint32_t kNoLane = 0;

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
  const uint32_t nMinRecordBits =
      m_layout.m_nIdBits + m_layout.m_nCodeBits + m_layout.m_nEndBits + m_layout.m_nPairCountBits;
  uint32_t nPairsAllowed = kMaxPairs;
  ReadList(in, in.Fit(nCount, nMinRecordBits), pRecords,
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
