/*
 * Builds a comma-separated list of the names of the provinces that meet a rectangle or a band
 * hull, which callers pass on as the tags of a later query. Both entry points share one template
 * that differs only in the shape it queries with.
 */
#include "common/attr/basic/attr_single_name.h"
#include "common/kiv/kiv_symbol.h"
#include "engine/query/result_set.h"
#include "engine/reader/vesk_reader.h"
#include "utility/route/vesk_helper_ex.h"

namespace {

constexpr char kProvinceType[] = "Province";

template <class Shape>
void GetProvinceTags(const Shape& shape, std::string& strTags, VeskReader* pReader) {
  if (!pReader) return;
  ResultSet provinces;
  pReader->Query(provinces, kProvinceType, shape, nullptr, nullptr, "");
  const int nNameKey = pReader->GetAttrId(kProvinceType, KivSymbol::ATTRNAME_NAME);
  // Leaves before the clear, so the caller's string keeps its old content.
  if (nNameKey == kNoAttribute) return;

  strTags.clear();
  while (provinces.Next(true)) {
    const BinRing* pRings = nullptr;
    if (provinces.GetGeometry(pRings, /*bClip=*/true, /*bProject=*/false) <= 0) continue;
    FeatureId id;
    provinces.GetFeatureId(id);
    const auto* pName = pReader->GetAttribute<AttrSingleName>(id, nNameKey);
    if (const char* szName = pName ? pName->GetName() : nullptr) strTags.append(szName) += ',';
  }
  // This null counts in size(): names A and B give 5 characters, and no province at all still
  // gives 1.
  strTags += '\0';
}

}  // namespace

void VeskHelperEx::GetTagsByRect(const BinRectangle& box, std::string& strTags,
                                 VeskReader* pReader) {
  GetProvinceTags(box, strTags, pReader);
}

void VeskHelperEx::GetTagsByBandHull(const BinBandHull& corridor, std::string& strTags,
                                     VeskReader* pReader) {
  GetProvinceTags(corridor, strTags, pReader);
}
