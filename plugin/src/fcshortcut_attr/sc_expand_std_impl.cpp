/*
 * Decodes the edges that a shortcut expands to, followed by one or two items that refer to those
 * edges by index. Measure and Decode share Parse, so both move the cursor over the same fields.
 * The edge summaries need street names from the reader, so they are looked up at the first request
 * and kept until the next Decode.
 */
#include "plugin/fcshortcut_attr/sc_expand_std_impl.h"

#include "plugin/base/hand_out.h"
#include "utility/codec/var_int.h"
#include "utility/route/vesk_helper_ex.h"

namespace {

// One direction flag and one feature id.
constexpr uint32_t kEdgeBits = 1 + FeatureId::kStoredBits;

// With a null `pEdges` they are passed over.
void ReadEdges(BitCursor& in, std::vector<DirectedEdgeId>* pEdges) {
  const uint32_t nCount = in.Fit(VarUInt32::Read(in), kEdgeBits);
  if (!pEdges) {
    // The count is widened to 64 bits before the multiplication, so a large count cannot wrap
    // around.
    in.Skip(uint64_t{nCount} * kEdgeBits);
    return;
  }
  pEdges->resize(nCount);
  // The direction flags of the whole list are stored before the ids, so the two loops cannot be
  // merged.
  for (DirectedEdgeId& edge : *pEdges) edge.m_nDirection = in.Flag();
  for (DirectedEdgeId& edge : *pEdges) edge.m_id = in.Id();
}

// The values in braces are evaluated from left to right, which keeps the two reads in stream
// order.
ScExpandStd::ScItem ReadItem(BitCursor& in) {
  return {static_cast<uint16_t>(VarUInt32::Read(in)), VarUInt32::Read(in)};
}

int Parse(BitCursor& in, std::vector<DirectedEdgeId>* pEdges, ScExpandStd::Items& aItems) {
  ReadEdges(in, pEdges);
  // The first item is always stored, the second only if the flag after the first is set.
  aItems = {ReadItem(in), std::nullopt};
  if (in.Flag()) aItems[1] = ReadItem(in);
  return in.BitsRead();
}

}  // namespace

int ScExpandStdImpl::Measure(RecordCursor& in) const {
  ScExpandStd::Items aItems;
  return Parse(in, nullptr, aItems);
}

int ScExpandStd::Decode(RecordCursor& in) {
  // The summaries were made from the previous edges and items, so they must go when these are
  // replaced.
  m_summaries.reset();
  return Parse(in, &m_vEdges, m_aItems);
}

uint32_t ScExpandStd::GetExpandShortcuts(const DirectedEdgeId** ppEdges) const {
  return HandOut(m_vEdges, ppEdges);
}

uint32_t ScExpandStd::GetEdgeSummarys(const BaseEdgeSummary** ppSummaries) const {
  if (!m_summaries) m_summaries = LookUpSummaries();
  return HandOut(*m_summaries, ppSummaries);
}

std::vector<BaseEdgeSummary> ScExpandStd::LookUpSummaries() const {
  std::vector<BaseEdgeSummary> vSummaries;
  // Each item is copied: in a damaged map, looking up a name may refill this very value.
  for (const std::optional<ScItem> item : m_aItems) {
    // An item whose index lies past the edge list is left out, so there may be fewer summaries
    // than items.
    if (!item || item->m_nEdge >= m_vEdges.size()) continue;
    const FeatureId road = m_vEdges[item->m_nEdge].m_id;
    const FeatType type = VeskHelperEx::GetFeatType(road, Reader());
    vSummaries.push_back({VeskHelperEx::GetStreetNameEx(road, type, Reader()), item->m_nValue});
  }
  return vSummaries;
}
