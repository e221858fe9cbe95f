/*
 * Presents one brand name through three lists, of which GetON hands out a single entry and the
 * other two hand out none.
 */
#include "plugin/pf_attr/single_brand_name.h"

#include "plugin/base/hand_out.h"
#include "plugin/pf_attr/pf_attr_helper.h"

uint32_t SingleBrandName::GetON(const SingleName** ppNames) const {
  return HandOut(&m_name, 1, ppNames);
}

uint32_t SingleBrandName::GetAN(const SingleName** ppNames) const {
  return HandOut(&m_name, 0, ppNames);
}

uint32_t SingleBrandName::GetTN(const SingleName** ppNames) const {
  return HandOut(&m_name, 0, ppNames);
}

VESK_RESULT_CODE SingleBrandName::FromFeature(FeatureId id) {
  SingleName name;
  const bool bFound = PFAttrHelper::GetBrandName(id, Reader(), name);
  // Replaced even when nothing was found, so that no name of an earlier feature lingers.
  m_name = std::move(name);
  m_strText = m_name.ToString();
  return bFound ? VESK_OK : VESK_NO_ATTRIBUTE;
}
