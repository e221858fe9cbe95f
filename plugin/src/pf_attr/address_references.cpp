/*
 * Fetches names and areas of streets through the reader, with attribute keys that Find resolves
 * from type and name and then remembers.
 */
#include "plugin/pf_attr/address_references.h"

#include "common/attr/basic/attr_feature_id.h"
#include "common/attr/basic/attr_single_name.h"
#include "plugin/base/value_text.h"

bool AddressReferences::Find(Attribute& attribute) const {
  // A key once found is not looked up again, while one that is still kNoAttribute is tried anew on
  // each call.
  if (m_pReader && attribute.m_nKey == kNoAttribute) {
    attribute.m_nKey = m_pReader->GetAttrId(FeatType(attribute.m_szType), attribute.m_szName);
  }
  return attribute.m_nKey != kNoAttribute;
}

bool AddressReferences::AreAttributesKnown() {
  return Find(m_streetName) && Find(m_areaId) && Find(m_adminInfo);
}

bool AddressReferences::GetStreetName(FeatureId streetId, std::string& strName) {
  const auto* pName = Get<AttrSingleName>(streetId, m_streetName);
  // A street without the attribute leaves strName as it was.
  if (pName) strName = TextOrEmpty(pName->GetName());
  return pName != nullptr;
}

std::optional<FeatureId> AddressReferences::GetAreaOf(FeatureId streetId) {
  const auto* pArea = Get<AttrFeatureId>(streetId, m_areaId);
  if (!pArea) return std::nullopt;
  return pArea->GetFeatureId();
}
