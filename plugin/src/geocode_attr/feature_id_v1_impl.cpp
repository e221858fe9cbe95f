/*
 * Decodes a feature id with the table that Load takes from the common data, or copies the id from
 * another attribute of the feature. Measure decodes the id as well and drops it, since it needs
 * just the number of bits read.
 */
#include "plugin/geocode_attr/feature_id_v1_impl.h"

#include "common/kiv/kiv_symbol.h"
#include "plugin/base/source_value.h"

int VeskFeatIdV1::Decode(RecordCursor& in) {
  m_id = m_plugin.Decode(in);
  return in.BitsRead();
}

VESK_RESULT_CODE VeskFeatIdV1::FromFeature(FeatureId id) {
  const auto* pSource = SourceValue<AttrFeatureId>(Reader(), id, KivSymbol::ATTRNAME_AD_ID);
  if (!pSource) return VESK_INTERNAL_ERROR;
  m_id = pSource->GetFeatureId();
  return VESK_OK;
}

int VeskFeatIdV1Impl::Measure(RecordCursor& in) const {
  Decode(in);
  return in.BitsRead();
}

int VeskFeatIdV1Impl::Load(CommonDataReader& in) {
  m_ids.LoadSized(in, kFeatureIdTableBytesLimit);
  return in.BytesRead();
}
