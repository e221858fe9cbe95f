/*
 * Combines the display class and the feature code of a source feature into one entry, with the
 * code in little-endian byte order. The entry changes only when both are found; finding neither is
 * reported apart from finding just one.
 */
#include "plugin/img_road_attr/img_share_attrs_v1_impl.h"

#include "common/attr/basic/attr_priority.h"
#include "common/attr/display/attr_feature_code.h"
#include "common/kiv/kiv_symbol.h"
#include "plugin/base/source_value.h"

VESK_RESULT_CODE AttrImgShareAttrsV1::FromFeature(FeatureId id) {
  const auto* pClass = SourceValue<AttrPriority>(Reader(), id, KivSymbol::ATTRNAME_PRIORITY);
  const auto* pCode = SourceValue<AttrFeatureCode>(Reader(), id, KivSymbol::ATTRNAME_TYPE);
  if (!pClass && !pCode) return VESK_NO_ATTRIBUTE;
  if (!pClass || !pCode) return VESK_SOURCE_ATTRIBUTE_MISSING;
  m_entry.m_nDisplayClass = pClass->GetDisplayClass();
  StoreLittleEndian<uint16_t>(m_entry.m_aFeatureCode, pCode->GetFeatureCode());
  return VESK_OK;
}
