#include "plugin/pf_attr/category_string_v1_impl.h"

#include "common/stream/record_writer.h"
#include "plugin/base/hand_out.h"
#include "plugin/base/source_value.h"

namespace {

constexpr uint32_t kCountBits = 8;
constexpr uint32_t kCodeBits = 16;
// The one negative category, and the code that stands for it.
constexpr int kNegativeCategory = -100;
constexpr uint16_t kNegativeCategoryCode = 0xFFFF;

uint32_t ParseCount(BitCursor& in) {
  in.Align();
  return in.Count(kCountBits, kCodeBits);
}

}  // namespace

int CategoryStringV1Impl::Measure(RecordCursor& in) const {
  in.Skip(ParseCount(in) * kCodeBits);
  return in.BitsRead();
}

int CategoryStringV1Impl::KeysForAttribute(VeskReader* pReader, FeatureId id, uint32_t* pKeys) {
  const auto* pValue = SourceValue<AttrCategoryString>(pReader, id, kCategoryStringAttribute);
  const uint16_t* pCodes = nullptr;
  const int nCodes = pValue ? pValue->GetCategories(&pCodes) : 0;
  return KeysForCodes(pCodes, nCodes, pKeys);
}

int CategoryStringV1::Decode(RecordCursor& in) {
  m_vCodes.resize(ParseCount(in));
  for (uint16_t& nCode : m_vCodes) nCode = in.U16();
  WidenCodes();
  return in.BitsRead();
}

void CategoryStringV1::WidenCodes() {
  m_vWideCodes.assign(m_vCodes.begin(), m_vCodes.end());
  std::replace(m_vWideCodes.begin(), m_vWideCodes.end(), int{kNegativeCategoryCode},
               kNegativeCategory);
}

int CategoryStringV1::ToVesk(OutputStream* pOut) const {
  RecordWriter out(pOut);
  out.Align().Bits(static_cast<uint32_t>(m_vCodes.size()), kCountBits);
  for (const uint16_t nCode : m_vCodes) out.U16(nCode);
  return out.BitsWritten();
}

VESK_RESULT_CODE CategoryStringV1::FromFeature(FeatureId id) {
  const auto* pSource = SourceValue<AttrCategoryString>(Reader(), id, kCategoryStringAttribute);
  const uint16_t* pCodes = nullptr;
  const int nCodes = pSource ? pSource->GetCategories(&pCodes) : 0;
  m_vCodes = std::vector<uint16_t>(pCodes, pCodes + nCodes);
  WidenCodes();
  return pSource ? VESK_OK : VESK_NO_ATTRIBUTE;
}

int CategoryStringV1::GetCategories(const uint16_t** ppCodes) const {
  return HandOut(m_vCodes, ppCodes);
}

int CategoryStringV1::GetCategories32(const int** ppCodes) const {
  return HandOut(m_vWideCodes, ppCodes);
}
