/*
 * Decodes a line whose end points may be stored with it or left to another road at the same
 * junction. A record starts with flags and the stored ends, followed by the delta-coded line, and
 * Measure and Decode must read them in that order. For an end that is not stored,
 * FindJunctionPoint goes round the connected roads.
 */
#include "plugin/geometry_attr/polyline_v2_impl.h"

namespace {

// Needs no tables, and so serves the roads of any set.
EndPoints ReadStoredEnds(BitCursor& in) {
  const EndFlags stored = EndFlags::Read(in);
  // A braced list is evaluated from left to right, so the first point is read before the last. An
  // end that is not stored takes no bits and stays unset.
  const EndPoints ends{stored.m_bFirst ? ReadPoint(in) : BinPoint(),
                       stored.m_bLast ? ReadPoint(in) : BinPoint()};
  return in.Ok() ? ends : EndPoints();
}

}  // namespace

VESK_RESULT_CODE PolylineV2Impl::Initialize() {
  m_bLoaded = false;
  return VESK_OK;
}

int PolylineV2Impl::Load(CommonDataReader& in) {
  // Initialize has to clear the flag before the tables can be loaded again; a load that failed
  // leaves it clear.
  if (m_bLoaded) return in.Fail();
  const int nBytes = DeltaLineEncoding::Load(in);
  m_bLoaded = nBytes >= 0;
  return nBytes;
}

void PolylineV2Impl::ParseCommonData(CommonDataReader& in) {
  // The number is read afresh for each table and stands directly before it.
  for (const Table eTable : {kCounts, kDeltasX, kDeltasY}) LoadTable(in, eTable, in.U32());
}

int PolylineV2Impl::Measure(RecordCursor& in) const {
  ReadStoredEnds(in);
  ParseLine(in, Ends::kApart);
  return in.BitsRead();
}

int PolylineV2::Decode(RecordCursor& in) {
  m_id = in.Feature();
  m_ends = ReadStoredEnds(in);
  m_line = m_plugin.ParseLine(in, DeltaLineEncoding::Ends::kApart);
  Reset(m_line.m_nPoints);
  return in.BitsRead();
}

BinPoint PolylineV2::FindJunctionPoint(bool bLast) const {
  if (!Reader()) return {};
  const DirectedEdgeId start(m_id, bLast);
  DirectedEdgeId end = start;
  for (uint32_t i = 0; i < kMaxRoadsAtJunction; ++i) {
    const RouteAttrsValue* pAttrs = m_roads.RouteAttrs(*Reader(), end.m_id);
    // GetConnectedDirEdge replaces `end` with the next road's end. The walk stops at a broken link
    // or on coming back to the start, and the loop bound covers a ring that never does.
    if (!pAttrs || !pAttrs->GetConnectedDirEdge(end, end.IsForward()) || end == start) break;
    RecordCursor in = m_roads.Shape(*Reader(), end.m_id);
    const BinPoint point = ReadStoredEnds(in).At(end.IsForward());
    // An unset point means not stored or not readable, and either way the next road is tried.
    if (!point.IsUnset()) return point;
  }
  return {};
}

bool PolylineV2::ReadBlocks(uint32_t nFirst, uint32_t nLast, BinPoint* pOut) const {
  RecordCursor in(Reader(), m_line.m_table);
  return m_line.m_blocks.Read(
      in, nFirst, nLast, pOut, [&](uint32_t nIndex) { return ReadKeyPoint(in, nIndex); },
      [&] { return m_plugin.ReadDelta(in); });
}
