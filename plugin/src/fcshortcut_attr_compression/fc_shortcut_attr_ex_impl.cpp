/*
 * Reads the compressed shortcut record, whose fields are coded with tables that Load takes from
 * the common data. Load has to run before a record is decoded, because the decoding goes through
 * those tables. Build fills the same kind of record from the route attributes of the feature
 * instead of a bit stream.
 */
#include "plugin/fcshortcut_attr_compression/fc_shortcut_attr_ex_impl.h"

#include "plugin/rf_attr/restriction_block.h"
#include "utility/route/route_attr_access.h"

namespace {

// The header of the common data: the byte sizes of the tables that follow it.
struct TableSizes {
  // The OR of unsigned sizes is 0 only when each of them is 0.
  bool AreAllZero() const {
    return (m_nWords | m_nConnectedIds | m_nUpLinkIds | m_nDownLinkIds | m_nLengths |
            m_nDownLinkCounts) == 0;
  }

  uint32_t m_nWords;
  uint32_t m_nConnectedIds;
  uint32_t m_nUpLinkIds;
  uint32_t m_nDownLinkIds;
  uint32_t m_nLengths;
  uint32_t m_nDownLinkCounts;
};
// The header is read as one raw value, so the struct must match the stored bytes without padding:
// 6 fields of 4 bytes are 24.
static_assert(sizeof(TableSizes) == 24);

// Needs m_word to be filled already, since a flag in it decides whether the down-link count is
// fetched.
void GatherShortcutFields(const RouteAttrsValue& source, CompressedShortcutFields& fields) {
  fields.m_nHighwayLength = source.GetHighwayLength();
  fields.m_nBridgeLength = source.GetBridgeLength();
  fields.m_nTunnelLength = source.GetTunnelLength();
  if (fields.m_word.m_bHasDownLinkCount) fields.m_nDownLinkCount = source.GetDownLinkCount();
  source.GetDownLink(fields.m_downLink);
  for (const bool bEnd : {false, true}) source.GetEndPoint(fields.m_aEndPoints[bEnd], bEnd);
}

}  // namespace

int FcShortcutAttrExImpl::Load(CommonDataReader& in) {
  const auto sizes = in.Value<TableSizes>();
  // A header that announces no table at all is a failure, although a single size may be 0.
  if (sizes.AreAllZero()) in.Fail();
  // The tables lie one after another in the order of their sizes in the header, so these calls
  // cannot be reordered.
  m_words.LoadUnlessEmpty(in, sizes.m_nWords);
  m_connectedIds.LoadUnlessEmpty(in, sizes.m_nConnectedIds);
  m_upLinkIds.LoadUnlessEmpty(in, sizes.m_nUpLinkIds);
  m_downLinkIds.LoadUnlessEmpty(in, sizes.m_nDownLinkIds);
  m_lengths.LoadUnlessEmpty(in, sizes.m_nLengths);
  m_downLinkCounts.LoadUnlessEmpty(in, sizes.m_nDownLinkCounts);
  // The size of this table is not in the header but in a 32-bit value of its own, which follows
  // the last of the other tables.
  m_timeInfo.LoadUnlessEmpty(in, in.U32());
  return in.BytesRead();
}

int FcShortcutAttrExImpl::ReadFromBitstream(BitCursor& in, FeatureId id,
                                            CompressedShortcutFields& fields,
                                            EdgeRestrictions* pRestrictions) const {
  // Fills m_word, on which the conditions below depend. A length or down-link count whose flag is
  // clear takes no bits in the stream, so reading it anyway would misplace the fields behind it.
  ReadUpToLength(in, id, fields);
  const FcShortcutCombinedAttrsEx& word = fields.m_word;
  if (word.m_bHighway) fields.m_nHighwayLength = ReadLength(in);
  if (word.m_bBridge) fields.m_nBridgeLength = ReadLength(in);
  if (word.m_bTunnel) fields.m_nTunnelLength = ReadLength(in);
  if (word.m_bHasDownLinkCount) {
    fields.m_nDownLinkCount = static_cast<uint32_t>(m_downLinkCounts->Read(in));
  }
  if (fields.HasRestrictions()) ReadRestrictions(in, word, pRestrictions);
  ReadAfterRestrictions(in, id, fields);
  // The edge is decoded relative to the id of the shortcut, so the caller must pass the id of the
  // record being read.
  fields.m_downLink = CoderHelper::ReadDirectedEdge(in, *m_downLinkIds, id);
  fields.ReadEndPoints(in);
  return in.BitsRead();
}

void FcShortcutAttrExImpl::ReadRestrictions(BitCursor& in, const FcShortcutCombinedAttrsEx& word,
                                            EdgeRestrictions* pRestrictions) const {
  // The counts of both lists are stored in front of the lists themselves.
  const RestrictionCounts counts = ReadRestrictionCounts(in);
  if (word.m_bHasToRestrictions) {
    CoderHelper::ReadRestrictions(in, counts.m_nToEnd, ListOf(pRestrictions, true));
  }
  // Unlike a road's, this list is stored whenever it has a count, announced or not.
  if (counts.m_nFromEnd != 0) {
    // An unannounced list gets no target, but its entries must still be read to bring the cursor
    // to the flag below.
    RestrictionList* pList = word.m_bHasFromRestrictions ? ListOf(pRestrictions, false) : nullptr;
    CoderHelper::ReadRestrictions(in, counts.m_nFromEnd, pList);
  }
  // This flag is read whatever the counts are; time information follows only if it is set.
  if (in.Flag()) m_timeInfo->Read(in, TimeInfoOf(pRestrictions));
}

int FcShortcutAttrsEx::Decode(RecordCursor& in) { return DecodeWith(m_plugin, in); }

VESK_RESULT_CODE FcShortcutAttrsEx::Build(FeatureId id, const FeatType&) {
  const RouteAttrAccess& access = RouteAttrAccess::Instance();
  const RouteAttrsValue* pSource = access.GetRouteAttrs(id, Reader());
  // Both error returns come before Assign, so no half-filled record is ever taken over.
  if (!pSource) return VESK_INTERNAL_ERROR;
  CompressedShortcutRecord record;
  VeskHelperEx::GetShortcutCombinedAttrsEx(id, *pSource, record.m_word, record.m_bThroughTraffic,
                                           Reader());
  // Making the word has read the route attributes of other edges.
  pSource = access.GetRouteAttrs(id, Reader());
  if (!pSource) return VESK_INTERNAL_ERROR;
  record.Gather(*pSource, record.m_restrictions);
  GatherShortcutFields(*pSource, record);
  Assign(id, std::move(record));
  return VESK_OK;
}
