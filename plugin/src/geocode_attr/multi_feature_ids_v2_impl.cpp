/*
 * Reads a list of feature ids whose count and ids are coded with two tables from the common data.
 * Decode and Measure both go through DecodeIdNum and DecodeId, so they consume the same bits.
 */
#include "plugin/geocode_attr/multi_feature_ids_v2_impl.h"

#include "common/kiv/kiv_symbol.h"
#include "plugin/base/source_value.h"
#include "plugin/geocode_attr/feature_id_v1_impl.h"

int VeskMultiFeatIdsV2::Decode(RecordCursor& in) {
  m_vIds.resize(m_plugin.DecodeIdNum(in));
  for (FeatureId& id : m_vIds) id = m_plugin.DecodeId(in);
  return in.BitsRead();
}

VESK_RESULT_CODE VeskMultiFeatIdsV2::FromFeature(FeatureId id) {
  const auto* pSource = SourceValue<AttrMultiFeatureIds>(Reader(), id, KivSymbol::ATTRNAME_RD_IDS);
  if (!pSource) return VESK_INTERNAL_ERROR;
  CopyIds(*pSource);
  return VESK_OK;
}

// Gives 0 after a failure, so that neither the resize in Decode nor the loop in Measure runs on a
// count from damaged data.
uint32_t VeskMultiFeatIdsImplV2::DecodeIdNum(BitCursor& in) const {
  const uint32_t nCount = m_counts->Read(in);
  if (nCount > kMaxIds) in.Fail();
  return in.Ok() ? nCount : 0;
}

int VeskMultiFeatIdsImplV2::Measure(RecordCursor& in) const {
  for (uint32_t nLeft = DecodeIdNum(in); nLeft > 0; --nLeft) DecodeId(in);
  return in.BitsRead();
}

void VeskMultiFeatIdsImplV2::Reset() {
  m_counts.Reset();
  m_ids.Reset();
}

int VeskMultiFeatIdsImplV2::Load(CommonDataReader& in) {
  // The count table is stored in front of the id table.
  m_counts.LoadSized(in, kFeatureIdTableBytesLimit);
  m_ids.LoadSized(in, kFeatureIdTableBytesLimit);
  return in.BytesRead();
}
