/*
 * Converts a list of down-link edges between its binary record and KIV text. The binary form is an
 * aligned 32-bit count followed by the edges. An empty list has no written form in either format.
 */
#include "plugin/fcshortcut_attr/down_links_impl.h"

#include "common/stream/record_writer.h"
#include "plugin/base/value_text.h"
#include "utility/kiv/kiv_links.h"

void DownLinks::ReadRecord(BitCursor& in, DirectedEdgeId* pEdge) {
  const DirectedEdgeId edge = in.EdgeId();
  if (pEdge) *pEdge = edge;
}

// Returns the number of bits written, or -1 for an empty list.
int DownLinks::ToVesk(OutputStream* pOut) const {
  if (m_vRecords.empty()) return -1;
  RecordWriter out(pOut);
  out.Align().U32(Count());
  for (const DirectedEdgeId edge : m_vRecords) out.EdgeId(edge);
  return out.BitsWritten();
}

bool DownLinks::FromKiv(const BYTE* pText, uint32_t nLength) {
  KivDownLinks parsed;
  if (!ParseKivText(pText, nLength, parsed)) return false;
  // The old list is dropped after the text has parsed, so a failed call leaves it as it was.
  m_vRecords.clear();
  for (uint32_t i = 0; i < parsed.GetItemCount(); ++i) {
    m_vRecords.push_back(parsed.GetItem(i)->ToEdgeId());
  }
  return true;
}

bool DownLinks::ToKiv(OutputStream* pOut) const {
  KivDownLinks links;
  for (const DirectedEdgeId edge : m_vRecords) links.AddItem(KivDirectedEdge(edge));
  // The test for an empty list comes first, so nothing is written in that case.
  return !m_vRecords.empty() && WriteEscapedKivText(pOut, links.ToString());
}
