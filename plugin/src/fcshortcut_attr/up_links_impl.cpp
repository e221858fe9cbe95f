/*
 * Converts an up-link, which is a feature id with a status byte, between its binary record and KIV
 * text. ToVesk writes the two fields in the order in which Decode reads them.
 */
#include "plugin/fcshortcut_attr/up_links_impl.h"

#include "common/stream/record_writer.h"
#include "plugin/base/value_text.h"
#include "utility/kiv/kiv_links.h"

int UpLinks::Decode(RecordCursor& in) {
  m_id = in.Id();
  m_nStatus = in.U8();
  return in.BitsRead();
}

int UpLinks::ToVesk(OutputStream* pOut) const {
  return RecordWriter(pOut).Id(m_id).U8(m_nStatus).BitsWritten();
}

bool UpLinks::FromKiv(const BYTE* pText, uint32_t nLength) {
  KivUplinkRef parsed;
  // A failed parse leaves both fields unchanged.
  if (!ParseKivText(pText, nLength, parsed)) return false;
  m_id = parsed.GetFeatureId().ToFeatureId();
  m_nStatus = parsed.GetStatus();
  return true;
}

bool UpLinks::ToKiv(OutputStream* pOut) const {
  return WriteKivText(pOut, KivUplinkRef(KivFeatureId(m_id), m_nStatus).ToString());
}
