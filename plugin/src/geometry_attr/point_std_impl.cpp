/*
 * Holds one point in memory and converts it from and to the plain stored form and KIV text.
 */
#include "plugin/geometry_attr/point_std_impl.h"

#include "plugin/base/value_text.h"
#include "plugin/geometry_attr/stored_points.h"
#include "utility/kiv/kiv_shapes.h"

int PointStd::Decode(RecordCursor& in) {
  m_point = ReadPoint(in);
  return in.BitsRead();
}

int PointStd::ToVesk(OutputStream* pOut) const {
  RecordWriter out(pOut);
  return WritePoint(out, m_point).BitsWritten();
}

bool PointStd::FromKiv(const BYTE* pText, uint32_t nLength) {
  KivPoint point;
  if (!ParseKivText(pText, nLength, point)) return false;
  // Reached only after the text has parsed, so a failed call leaves the old point in place.
  m_point = point.ToBinPoint();
  return true;
}

bool PointStd::ToKiv(OutputStream* pOut) const {
  return WriteKivText(pOut, KivPoint(m_point).ToString());
}
