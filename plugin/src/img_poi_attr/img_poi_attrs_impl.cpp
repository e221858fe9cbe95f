/*
 * Reads and writes two codes of kCodeBits each, m_nAC before m_nDC, and prints them as decimal
 * numbers with a comma between. Decode and ToVesk must keep the same order.
 */
#include "plugin/img_poi_attr/img_poi_attrs_impl.h"

#include "common/stream/record_writer.h"
#include "plugin/base/value_text.h"

int ImgPoiAttrs::Decode(RecordCursor& in) {
  m_nAC = static_cast<uint8_t>(in.Bits(kCodeBits));
  m_nDC = static_cast<uint8_t>(in.Bits(kCodeBits));
  return in.BitsRead();
}

int ImgPoiAttrs::ToVesk(OutputStream* pOut) const {
  return RecordWriter(pOut).Bits(m_nAC, kCodeBits).Bits(m_nDC, kCodeBits).BitsWritten();
}

bool ImgPoiAttrs::ToKiv(OutputStream* pOut) const {
  return WriteKivText(pOut, std::to_string(m_nAC) + ',' + std::to_string(m_nDC));
}
