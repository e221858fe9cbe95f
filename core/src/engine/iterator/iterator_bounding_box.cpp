/*
 * Takes candidates from the base class and, for an exact walk, keeps those whose stored rectangle
 * overlaps a query box.
 */
#include "engine/iterator/iterator_bounding_box.h"

#include "common/attr/shape/attr_bounding_box.h"
#include "common/kiv/kiv_symbol.h"

void IteratorBoundingBox::Initialize() { m_nBoxKey = FindAttribute(KivSymbol::BOUNDING_BOX); }

bool IteratorBoundingBox::NextScan(FeatureId& id, bool bExact) {
  BinRectangle box;
  while (NextCandidate(id)) {
    // An inexact walk returns a candidate without reading its rectangle, so it can yield a feature
    // that has none; an exact walk drops such a feature.
    if (!bExact || (GetBinRect(id, box) && MeetsQueryBox(box))) return true;
  }
  return false;
}

bool IteratorBoundingBox::MeetsQueryBox(const BinRectangle& box) {
  return MeetsEitherQueryBox([&](const BinRectangle& query) { return query.IsOverlap(box); });
}

bool IteratorBoundingBox::GetBinRect(const FeatureId& id, BinRectangle& box) const {
  const AttrBoundingBox* pValue = ReadAttribute<AttrBoundingBox>(id, m_nBoxKey);
  const BinRectangle* pBox = pValue ? pValue->GetBoundingBox() : nullptr;
  if (!pBox) return false;
  box = *pBox;
  return true;
}
