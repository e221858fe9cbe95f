#include "plugin/pf_attr/category_composition_impl.h"

#include "common/kiv/kiv_symbol.h"
#include "plugin/pf_attr/pf_attr_helper.h"

int CategoryCompositionImpl::Load(CommonDataReader& in) {
  m_ids.LoadUnlessEmpty(in, in.U16());
  return in.BytesRead();
}

CategoryComposition::Ids CategoryCompositionImpl::Parse(BitCursor& in) const {
  CategoryComposition::Ids anIds{};
  uint32_t nPresent = in.Bits(anIds.size());
  for (int& nId : anIds) {
    nId = nPresent & 1 ? m_ids->Read(in) : kNoCategory;
    nPresent >>= 1;
  }
  return anIds;
}

int CategoryCompositionImpl::Measure(RecordCursor& in) const {
  Parse(in);
  return in.BitsRead();
}

int CategoryComposition::Decode(RecordCursor& in) {
  m_anIds = m_plugin.Parse(in);
  return in.BitsRead();
}

VESK_RESULT_CODE CategoryComposition::FromFeature(FeatureId id) {
  const FeatType type = Reader() ? Reader()->GetFeatType(id) : FeatType();
  const auto read = [&](const char* szAttribute) {
    return PFAttrHelper::GetFeatureCategoryId(id, type, szAttribute, Reader());
  };
  m_anIds[0] = read(KivSymbol::ATTRNAME_CATEGORY_ID);
  if (m_anIds[0] == kNoCategory) return VESK_NO_ATTRIBUTE;
  m_anIds = {m_anIds[0], read(KivSymbol::ATTRNAME_CATEGORY_ID2),
             read(KivSymbol::ATTRNAME_CATEGORY_ID3)};
  return VESK_OK;
}
