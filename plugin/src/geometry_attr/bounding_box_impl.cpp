/*
 * Moves one rectangle between its record form, its KIV text form and m_box.
 */
#include "plugin/geometry_attr/bounding_box_impl.h"

#include "plugin/geometry_attr/shape_text.h"

int BoundingBox::Decode(RecordCursor& in) {
  m_box = ReadRectangle(in);
  return in.BitsRead();
}

int BoundingBox::ToVesk(OutputStream* pOut) const {
  RecordWriter out(pOut);
  return WriteRectangle(out, m_box).BitsWritten();
}

bool BoundingBox::FromKiv(const BYTE* pText, uint32_t nLength) {
  KivBoundingBox box;
  // Parsing goes into a local box, so a text that fails leaves m_box as it was.
  if (!ParseKivText(pText, nLength, box)) return false;
  m_box = FromKivBox(box);
  return true;
}

bool BoundingBox::ToKiv(OutputStream* pOut) const {
  return WriteKivText(pOut, ToKivBox(m_box).ToString());
}
