/*
 * Decodes compressed road records with the tables in the common data, and builds such records from
 * a feature's route attributes. Reading runs in three stages: the fields up to the length, the
 * restrictions, and the fields behind them. The first stage tells whether the second is stored, so
 * the order is fixed.
 */
#include "plugin/rf_attr/route_attr_ex_impl.h"

#include "plugin/rf_attr/restriction_block.h"
#include "utility/codec/feat_id_encoder.h"
#include "utility/route/route_attr_access.h"

namespace {

// The header of the common data: the byte sizes of the tables that follow it.
struct TableSizes {
  bool AreAllZero() const { return (m_nWords | m_nConnectedIds | m_nUpLinkIds | m_nLengths) == 0; }

  uint32_t m_nWords;
  uint32_t m_nConnectedIds;
  uint32_t m_nUpLinkIds;
  uint32_t m_nLengths;
};
// The header is read as one value, so the struct must match the stored layout of four 32-bit sizes
// without padding.
static_assert(sizeof(TableSizes) == 16);

}  // namespace

int RouteAttrExImpl::Load(CommonDataReader& in) {
  const auto sizes = in.Value<TableSizes>();
  // A single table may be empty, but a header in which all four are is rejected.
  if (sizes.AreAllZero()) in.Fail();
  m_words.LoadUnlessEmpty(in, sizes.m_nWords);
  m_connectedIds.LoadUnlessEmpty(in, sizes.m_nConnectedIds);
  m_upLinkIds.LoadUnlessEmpty(in, sizes.m_nUpLinkIds);
  m_lengths.LoadUnlessEmpty(in, sizes.m_nLengths);
  // The size of the time table is not in the header; it stands behind the four tables and can be
  // read only after them.
  m_timeInfo.LoadUnlessEmpty(in, in.U32());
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
  // Both counts are stored as soon as either list is, so they are read together before the word
  // tells which lists follow.
  const RestrictionCounts counts = ReadRestrictionCounts(in);
  if (word.m_bHasToRestrictions) {
    CoderHelper::ReadRestrictions(in, counts.m_nToEnd, ListOf(pRestrictions, true));
  }
  if (word.m_bHasFromRestrictions) {
    CoderHelper::ReadRestrictions(in, counts.m_nFromEnd, ListOf(pRestrictions, false));
  }
  if (in.Flag()) m_timeInfo->Read(in, TimeInfoOf(pRestrictions));
}

void RouteAttrExImpl::WriteHuffmanTable(FeatIdEncoder& encoder, BYTE* pStream, size_t& nSize) {
  // A size of 0 tells the caller that no table was produced, whichever of the two steps failed.
  if (!encoder.BuildCode() || !encoder.Output(pStream, nSize)) nSize = 0;
}

int RouteAttrsEx::Decode(RecordCursor& in) { return DecodeWith(m_plugin, in); }

VESK_RESULT_CODE RouteAttrsEx::Build(FeatureId id, const FeatType&) {
  const RouteAttrsValue* pSource = RouteAttrAccess::Instance().GetRouteAttrs(id, Reader());
  // Without source attributes the value keeps its former record, since Assign is reached only with
  // a complete new one.
  if (!pSource) return VESK_NO_ATTRIBUTE;
  CompressedRoadRecord record;
  VeskHelperEx::GetBaseEdgeCombinedAttrsEx(id, *pSource, record.m_word, record.m_bThroughTraffic);
  record.Gather(*pSource, record.m_restrictions);
  Assign(id, std::move(record));
  return VESK_OK;
}
