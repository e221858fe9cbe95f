#include "plugin/rf_attr/route_attr_ex_impl.h"

#include "plugin/rf_attr/restriction_block.h"
#include "utility/codec/feat_id_encoder.h"

namespace {

constexpr uint32_t kDriveSideBits = 2;

// The header of the common data: the byte sizes of the tables that follow it.
struct TableSizes {
  uint32_t m_nWords;
  uint32_t m_nConnectedIds;
  uint32_t m_nUpLinkIds;
  uint32_t m_nLengths;
};
static_assert(sizeof(TableSizes) == 16);

}  // namespace

int RouteAttrExImpl::Load(CommonDataReader& in) {
  m_tables = {};
  const auto sizes = in.Value<TableSizes>();
  if ((sizes.m_nWords | sizes.m_nConnectedIds | sizes.m_nUpLinkIds | sizes.m_nLengths) == 0) {
    return in.Fail();
  }
  TableSections& sections = m_tables.m_sections;
  sections.Bind(in, sizes.m_nWords, m_tables.m_words);
  sections.Bind(in, sizes.m_nConnectedIds, m_tables.m_connectedIds);
  sections.Bind(in, sizes.m_nUpLinkIds, m_tables.m_upLinkIds);
  sections.Bind(in, sizes.m_nLengths, m_tables.m_lengths);
  sections.Bind(in, in.U32(), m_tables.m_timeInfo);
  return in.BytesRead();
}

int RouteAttrExImpl::ReadFromBitstream(BitCursor& in, FeatureId id, CompressedRouteFields& fields,
                                       EdgeRestrictions* pRestrictions) const {
  fields = {};
  BaseEdgeCombinedAttrsEx& word = fields.m_word;
  if (!m_tables.m_words.ReadOrCatchAll(in, word)) {
    word = WordFromNumber<BaseEdgeCombinedAttrsEx>(in.U32());
  }
  fields.m_bThroughTraffic = in.Flag();
  fields.m_nDriveSide = static_cast<uint8_t>(in.Bits(kDriveSideBits));
  fields.m_bUnpaved = in.Flag();
  for (const bool bEnd : {false, true}) {
    if (!fields.HasEdge(bEnd)) continue;
    fields.m_aEdges[bEnd] = CoderHelper::ReadDirectedEdge(in, m_tables.m_connectedIds, id);
  }
  fields.m_nLength = static_cast<uint32_t>(m_tables.m_lengths.Read(in));
  if (word.m_bHasFromRestrictions || word.m_bHasToRestrictions) {
    ReadRestrictions(in, word, pRestrictions);
  }
  if (word.m_bHasFromGradeLevel) fields.m_anGradeLevels[false] = in.U16();
  if (word.m_bHasToGradeLevel) fields.m_anGradeLevels[true] = in.U16();
  for (const bool bEnd : {false, true}) {
    if (!fields.HasEdge(bEnd)) continue;
    fields.m_anAngles[bEnd] = static_cast<uint16_t>(CoderHelper::ReadTurnCost(in));
  }
  if (word.m_bHasUpLink) fields.m_upLink = CoderHelper::ReadUpLink(in, m_tables.m_upLinkIds, id);
  return in.BitsRead();
}

void RouteAttrExImpl::ReadRestrictions(BitCursor& in, const BaseEdgeCombinedAttrsEx& word,
                                       EdgeRestrictions* pRestrictions) const {
  const RestrictionCounts counts = ReadRestrictionCounts(in);
  if (word.m_bHasToRestrictions) {
    CoderHelper::ReadRestrictions(in, counts.m_nToEnd, ListOf(pRestrictions, true));
  }
  if (word.m_bHasFromRestrictions) {
    CoderHelper::ReadRestrictions(in, counts.m_nFromEnd, ListOf(pRestrictions, false));
  }
  if (in.Flag()) m_tables.m_timeInfo.Read(in, TimeInfoOf(pRestrictions));
}

int RouteAttrExImpl::Measure(RecordCursor& in) const {
  CompressedRouteFields fields;
  in.Align();
  return ReadFromBitstream(in, in.Feature(), fields, nullptr);
}

int RouteAttrExImpl::GetBitsize(const BYTE* pRecord, uint32_t nBit) const {
  CompressedRouteFields fields;
  BitCursor in = BitCursor::Unbounded(pRecord, nBit);
  return ReadFromBitstream(in, FeatureId(), fields, nullptr);
}

void RouteAttrExImpl::WriteHuffmanTable(FeatIdEncoder& encoder, BYTE* pStream, size_t& nSize) {
  if (!encoder.BuildCode() || !encoder.Output(pStream, nSize)) nSize = 0;
}

int RouteAttrsEx::Decode(RecordCursor& in) {
  if (m_nStoredBits >= 0 && m_id.IsValid() && m_id == in.Feature()) return m_nStoredBits;
  Clear();
  in.Align();
  m_nStoredBits = m_plugin.ReadFromBitstream(in, in.Feature(), m_record, &m_record.m_restrictions);
  if (m_nStoredBits >= 0) m_id = in.Feature();
  return m_nStoredBits;
}
