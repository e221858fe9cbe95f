#include "plugin/rf_attr/route_attr_ex_impl.h"

#include "plugin/rf_attr/restriction_block.h"
#include "utility/codec/feat_id_encoder.h"
#include "utility/route/route_attr_access.h"

namespace {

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

int RouteAttrExImpl::ReadFromBitstream(BitCursor& in, FeatureId id, CompressedRoadFields& fields,
                                       EdgeRestrictions* pRestrictions) const {
  ReadUpToLength(in, id, fields);
  if (fields.HasRestrictions()) ReadRestrictions(in, fields.m_word, pRestrictions);
  ReadAfterRestrictions(in, id, fields);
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

void RouteAttrExImpl::WriteHuffmanTable(FeatIdEncoder& encoder, BYTE* pStream, size_t& nSize) {
  if (!encoder.BuildCode() || !encoder.Output(pStream, nSize)) nSize = 0;
}

int RouteAttrsEx::Decode(RecordCursor& in) { return DecodeWith(m_plugin, in); }

VESK_RESULT_CODE RouteAttrsEx::Build(FeatureId id, const FeatType&) {
  const RouteAttrsValue* pSource = RouteAttrAccess::Instance().GetRouteAttrs(id, Reader());
  if (!pSource) return VESK_NO_ATTRIBUTE;
  CompressedRoadRecord record;
  VeskHelperEx::GetBaseEdgeCombinedAttrsEx(id, *pSource, record.m_word, record.m_bThroughTraffic);
  record.Gather(*pSource, record.m_restrictions);
  Assign(id, std::move(record));
  return VESK_OK;
}
