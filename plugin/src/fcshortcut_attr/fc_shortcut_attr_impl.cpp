/*
 * Reads, builds and writes the plain shortcut record. Read takes it from a stream, Build gathers
 * it from other attributes of the feature, and ToBuffer writes the fields that Read expects after
 * the header. Flags in m_word decide which lengths are stored, so Read and ToBuffer must agree on
 * both the conditions and the field order.
 */
#include "plugin/fcshortcut_attr/fc_shortcut_attr_impl.h"

#include <utility>

namespace {

// Sets each length together with its flag. A length of 0 clears the flag, and ToBuffer then leaves
// that length out.
void GatherLengths(FeatureId id, const FeatType& type, VeskReader* pReader,
                   PlainShortcutFields& fields) {
  fields.m_nHighwayLength = VeskHelperEx::GetFreewayLength(id, type, pReader);
  fields.m_nBridgeLength = VeskHelperEx::GetBridgeLength(id, type, pReader);
  fields.m_nTunnelLength = VeskHelperEx::GetTunnelLength(id, type, pReader);
  fields.m_word.m_bHighway = fields.m_nHighwayLength > 0;
  fields.m_word.m_bBridge = fields.m_nBridgeLength > 0;
  fields.m_word.m_bTunnel = fields.m_nTunnelLength > 0;
}

}  // namespace

int PlainShortcutFields::Read(BitCursor& in, const CombinedWordTable<ShortcutCombinedAttrs>& words,
                              EdgeRestrictions* pRestrictions) {
  if (!ReadHeader(in, words)) return in.Fail();
  m_downLink = in.EdgeId();
  // Blocks, lengths and end points follow one another without markers, so a field read out of turn
  // would shift what comes after it.
  ReadBlocks(in, pRestrictions);
  if (m_word.m_bHighway) m_nHighwayLength = in.U32();
  if (m_word.m_bBridge) m_nBridgeLength = in.U32();
  if (m_word.m_bTunnel) m_nTunnelLength = in.U32();
  ReadEndPoints(in);
  return in.BitsRead();
}

fcShortcutAttrs::fcShortcutAttrs(VeskReader* pReader, const FcShortcutAttrImpl& plugin)
    : PlainRouteValue(pReader, plugin.Words()) {}

VESK_RESULT_CODE fcShortcutAttrs::Build(FeatureId id, const FeatType& type) {
  PlainShortcutRecord record;
  VeskHelperEx::GetFcShortcutCombinedAttrs(id, type, record.m_word, Reader());
  record.Gather(id, type, Reader(), record.m_restrictions);
  // Must come after the combined word is fetched, because it overwrites three flags of that word
  // with what the measured lengths say.
  GatherLengths(id, type, Reader(), record);

  const DirectedEdgeId* pDownLinks = nullptr;
  // The header gets the full count, but the record keeps just the first edge.
  record.m_header.m_nDownLinkCount = VeskHelperEx::GetDownlinks(id, type, Reader(), &pDownLinks);
  if (pDownLinks) record.m_downLink = *pDownLinks;
  // The index false is 0 and true is 1, so ToBuffer writes the first point before the last.
  VeskHelperEx::GetShapeLineFirstPoint(id, type, Reader(), record.m_aEndPoints[false]);
  VeskHelperEx::GetShapeLineLastPoint(id, type, Reader(), record.m_aEndPoints[true]);
  Assign(id, std::move(record));
  return VESK_OK;
}

void fcShortcutAttrs::ToBuffer(RecordWriter& out) const {
  out.EdgeId(m_record.m_downLink);
  m_record.WriteBlocks(out, m_record.m_restrictions);
  if (m_record.m_word.m_bHighway) out.U32(m_record.m_nHighwayLength);
  if (m_record.m_word.m_bBridge) out.U32(m_record.m_nBridgeLength);
  if (m_record.m_word.m_bTunnel) out.U32(m_record.m_nTunnelLength);
  for (const BinPoint& point : m_record.m_aEndPoints) out.I32(point.m_nX).I32(point.m_nY);
}
