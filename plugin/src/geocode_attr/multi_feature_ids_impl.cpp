/*
 * Reads and writes a list of feature ids, stored as an aligned 32-bit count and then the ids at a
 * fixed width. That width lets Measure skip the ids without decoding them, while Decode reads them
 * one by one.
 */
#include "plugin/geocode_attr/multi_feature_ids_impl.h"

#include "common/stream/record_writer.h"
#include "plugin/base/value_text.h"
#include "utility/kiv/kiv_feature_ids.h"

namespace {

uint32_t ReadCount(BitCursor& in) {
  in.Align();
  return in.Fit(in.U32(), FeatureId::kStoredBits);
}

}  // namespace

bool FeatureIdList::ToKiv(OutputStream* pOut) const {
  return WriteNonEmptyKivText(pOut, KivMultiFeatureIds(m_vIds).ToString());
}

int VeskMultiFeatIdsImpl::Measure(RecordCursor& in) const {
  in.Skip(ReadCount(in) * FeatureId::kStoredBits);
  return in.BitsRead();
}

int VeskMultiFeatIds::Decode(RecordCursor& in) {
  m_vIds.resize(ReadCount(in));
  for (FeatureId& id : m_vIds) id = in.Id();
  return in.BitsRead();
}

// An empty list is written as well, as a count of 0.
int VeskMultiFeatIds::ToVesk(OutputStream* pOut) const {
  RecordWriter out(pOut);
  out.Align().U32(GetFeatureIdCount());
  for (const FeatureId id : m_vIds) out.Id(id);
  return out.BitsWritten();
}

bool VeskMultiFeatIds::FromKiv(const BYTE* pText, uint32_t nLength) {
  KivMultiFeatureIds parsed;
  // A failed parse returns before the ids are copied, so the old list stays.
  if (!ParseKivText(pText, nLength, parsed)) return false;
  CopyIds(parsed);
  return true;
}
