#include "plugin/pf_attr/category_string_v2_impl.h"

#include "common/stream/record_writer.h"
#include "plugin/base/hand_out.h"
#include "plugin/base/source_value.h"
#include "utility/codec/var_int.h"

namespace {

// A negative count turns into one that cannot fit.
uint32_t ParseCount(BitCursor& in) {
  return in.Fit(static_cast<uint32_t>(VInt32::Read(in)), kBitsPerByte);
}

void Write(RecordWriter& out, VInt32 number) {
  BYTE code[sizeof(uint64_t)] = {};
  out.CopyBits(code, number.ToBits(code, 0));
}

}  // namespace

int CategoryStringV2Impl::Measure(RecordCursor& in) const {
  for (uint32_t nLeft = ParseCount(in); nLeft > 0; --nLeft) VInt32::Read(in);
  return in.BitsRead();
}

int CategoryStringV2Impl::KeysForAttribute(VeskReader* pReader, FeatureId id, uint32_t* pKeys) {
  const auto* pValue = SourceValue<AttrCategoryString>(pReader, id, kCategoryStringAttribute);
  const int* pIds = nullptr;
  const int nIds = pValue ? pValue->GetCategories32(&pIds) : 0;
  return KeysForCodes(pIds, nIds, pKeys);
}

int CategoryStringV2::Decode(RecordCursor& in) {
  m_vIds.resize(ParseCount(in));
  for (int& nId : m_vIds) nId = VInt32::Read(in);
  return in.BitsRead();
}

int CategoryStringV2::ToVesk(OutputStream* pOut) const {
  RecordWriter out(pOut);
  Write(out, static_cast<int32_t>(m_vIds.size()));
  for (const int nId : m_vIds) Write(out, nId);
  return out.BitsWritten();
}

int CategoryStringV2::GetCategories32(const int** ppCodes) const {
  return HandOut(m_vIds, ppCodes);
}
