/*
 * Decodes a line that keeps its ends inside the blocks, so each key point is read in full from the
 * record and no junction has to be searched.
 */
#include "plugin/geometry_attr/polyline_v3_impl.h"

int PolylineV3Impl::Measure(RecordCursor& in) const {
  ParseLine(in, Ends::kInBlocks);
  return in.BitsRead();
}

int PolylineV3::Decode(RecordCursor& in) {
  m_line = m_plugin.ParseLine(in, DeltaLineEncoding::Ends::kInBlocks);
  Reset(m_line.m_nPoints);
  return in.BitsRead();
}

bool PolylineV3::ReadPoints(uint32_t nFirst, uint32_t nLast, BinPoint* pOut) const {
  RecordCursor in(Reader(), m_line.m_table);
  return m_line.m_blocks.Read(
      in, nFirst, nLast, pOut, [&](uint32_t) { return ReadPoint(in); },
      [&] { return m_plugin.ReadDelta(in); });
}
