/*
 * Stores a line as an aligned count followed by plain points. Decode notes the count and the place
 * of the first point, then skips the rest; ReadPoints opens a new cursor at that place on request.
 * Measure shares Parse with it, so both step over the same bits.
 */
#include "plugin/geometry_attr/polyline_std_impl.h"

#include "plugin/base/value_text.h"
#include "plugin/geometry_attr/stored_points.h"
#include "utility/kiv/kiv_shapes.h"

namespace {

// Gives the number of points.
uint32_t Parse(RecordCursor& in, RecordPlace& points) {
  in.Align();
  // Fit fails a count whose points would run past the end of the record.
  const uint32_t nPoints = in.Fit(in.U32(), BinPoint::kStoredBits);
  points = in.Place();
  in.Skip(uint64_t{nPoints} * BinPoint::kStoredBits);
  return nPoints;
}

}  // namespace

int PolylineStdImpl::Measure(RecordCursor& in) const {
  RecordPlace points;
  Parse(in, points);
  return in.BitsRead();
}

int PolylineStd::Decode(RecordCursor& in) {
  Reset(Parse(in, m_points));
  return in.BitsRead();
}

bool PolylineStd::ReadPoints(uint32_t nFirst, uint32_t nLast, BinPoint* pOut) const {
  RecordCursor in(Reader(), m_points);
  return ReadPlainPoints(in, nFirst, nLast, pOut);
}

int PolylineStd::ToVesk(OutputStream* pOut) const {
  // This may still have to read the points from the record, and gives null if that fails.
  const BinPolyline* pLine = GetPolyline();
  if (!pLine) return -1;
  return RecordWriter(pOut)
      .Align()
      .U32(pLine->m_nCount)
      .AlignedBytes(pLine->m_pPoints, pLine->m_nCount * sizeof(BinPoint))
      .BitsWritten();
}

bool PolylineStd::FromKiv(const BYTE* pText, uint32_t nLength) {
  KivLineString line;
  if (!ParseKivText(pText, nLength, line)) return false;
  Assign(line.ToBinPoints());
  return true;
}
