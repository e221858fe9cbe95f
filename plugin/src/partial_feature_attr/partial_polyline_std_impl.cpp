/*
 * Reads and writes a piece of a polyline as three 32-bit numbers: the reference, the begin point
 * and the end point. FromKiv parses into a local first, so m_piece changes only when the text is
 * valid.
 */
#include "plugin/partial_feature_attr/partial_polyline_std_impl.h"

#include "common/stream/record_writer.h"
#include "plugin/base/value_text.h"

int PartialPolylineStd::Decode(RecordCursor& in) {
  m_piece = {in.U32(), in.U32(), in.U32()};
  return in.BitsRead();
}

int PartialPolylineStd::ToVesk(OutputStream* pOut) const {
  RecordWriter out(pOut);
  return out.U32(GetReferenceId()).U32(GetBeginPointIdx()).U32(GetEndPointIdx()).BitsWritten();
}

bool PartialPolylineStd::FromKiv(const BYTE* pText, uint32_t nLength) {
  KivPartialPolyline piece;
  if (!ParseKivText(pText, nLength, piece)) return false;
  m_piece = piece;
  return true;
}

bool PartialPolylineStd::ToKiv(OutputStream* pOut) const {
  return WriteKivText(pOut, m_piece.ToString());
}
