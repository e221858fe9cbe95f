/*
 * Holds one directed edge and converts it between its record form and KIV text.
 */
#include "plugin/connectivity_attr/directed_edge_impl.h"

#include "common/stream/record_writer.h"
#include "plugin/base/value_text.h"
#include "utility/kiv/kiv_links.h"

int DirectedEdge::Decode(RecordCursor& in) {
  const DirectedEdgeId edge = in.EdgeId();
  // A failed read keeps the edge held so far.
  if (in.Ok()) m_edge = edge;
  return in.BitsRead();
}

int DirectedEdge::ToVesk(OutputStream* pOut) const {
  return RecordWriter(pOut).EdgeId(m_edge).BitsWritten();
}

bool DirectedEdge::FromKiv(const BYTE* pText, uint32_t nLength) {
  KivDirectedEdge parsed;
  // Parsing goes into a local, so refused text does not touch `m_edge`.
  if (!ParseKivText(pText, nLength, parsed)) return false;
  m_edge = parsed.ToEdgeId();
  return true;
}

bool DirectedEdge::ToKiv(OutputStream* pOut) const {
  return WriteKivText(pOut, KivDirectedEdge(m_edge).ToString());
}
