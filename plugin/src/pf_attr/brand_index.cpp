/*
 * Collects the brand texts of a feature, either the first official name or the names of three
 * groups. An absent result means that there is no reader or the feature's type lacks the
 * attribute, whereas an empty list means that the feature itself has no text to give.
 */
#include "plugin/pf_attr/brand_index.h"

#include "common/attr/poi/attr_brand_name.h"
#include "common/kiv/kiv_symbol.h"
#include "engine/reader/vesk_reader.h"

namespace {

template <class Collect>
FiledTexts CollectTexts(VeskReader* pReader, FeatureId id, Collect collect) {
  if (!pReader) return std::nullopt;
  const int nKey = pReader->GetAttrId(pReader->GetFeatType(id), KivSymbol::ATTRNAME_BRAND_NAME);
  if (nKey == kNoAttribute) return std::nullopt;
  std::vector<std::string> vTexts;
  if (const auto* pBrand = pReader->GetAttribute<AttrBrandName>(id, nKey)) collect(*pBrand, vTexts);
  return vTexts;
}

}  // namespace

FiledTexts OfficialBrandText(VeskReader* pReader, FeatureId id) {
  return CollectTexts(pReader, id, [](const AttrBrandName& brand, auto& vTexts) {
    const SingleName* pName = nullptr;
    // This takes the name's ToString form, whereas AllBrandTexts takes the bare m_strName.
    if (brand.GetON(&pName) > 0) vTexts.push_back(pName->ToString());
  });
}

FiledTexts AllBrandTexts(VeskReader* pReader, FeatureId id) {
  return CollectTexts(pReader, id, [](const AttrBrandName& brand, auto& vTexts) {
    for (const auto getGroup :
         {&AttrBrandName::GetON, &AttrBrandName::GetAN, &AttrBrandName::GetTN}) {
      const SingleName* pNames = nullptr;
      const uint32_t nNames = (brand.*getGroup)(&pNames);
      // A text that stands in more than one group is added once for each.
      for (uint32_t i = 0; i < nNames; ++i) vTexts.push_back(pNames[i].m_strName);
    }
  });
}
