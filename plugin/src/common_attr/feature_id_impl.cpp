/*
 * Converts a feature id between its stored record form and KIV text, with `KivFeatureId` doing the
 * text side in both directions.
 */
#include "plugin/common_attr/feature_id_impl.h"

#include "common/stream/record_writer.h"
#include "plugin/base/value_text.h"
#include "utility/kiv/kiv_feature_ids.h"

bool FeatureIdValue::ToKiv(OutputStream* pOut) const {
  return WriteKivText(pOut, KivFeatureId(m_id).ToString());
}

int VeskFeatId::Decode(RecordCursor& in) {
  m_id = in.Id();
  return in.BitsRead();
}

int VeskFeatId::ToVesk(OutputStream* pOut) const {
  return RecordWriter(pOut).Id(m_id).BitsWritten();
}

bool VeskFeatId::FromKiv(const BYTE* pText, uint32_t nLength) {
  KivFeatureId parsed;
  // Text that fails to parse leaves `m_id` as it was.
  if (!ParseKivText(pText, nLength, parsed)) return false;
  m_id = parsed.ToFeatureId();
  return true;
}
