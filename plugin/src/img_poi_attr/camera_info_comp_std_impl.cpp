/*
 * Describes a camera by angle, speed limit and speed category, read from three 16-bit fields or
 * gathered from other attributes of the same feature. FromFeature looks up the three sources
 * independently and puts kUnknown for a missing one.
 */
#include "plugin/img_poi_attr/camera_info_comp_std_impl.h"

#include "common/attr/basic/attr_speed.h"
#include "common/attr/road/attr_traffic_rules.h"
#include "common/kiv/kiv_symbol.h"
#include "plugin/base/source_value.h"

namespace {

constexpr char kAngleAttribute[] = "Angle";

uint16_t FirstSpeed(const AttrSpeedLimit& limits) {
  const SpeedLimit* pLimits = nullptr;
  // The pointer is followed only if there is at least one limit, and the first one counts.
  return limits.GetSpeedLimits(&pLimits) > 0 ? pLimits->m_nSpeed : AttrCameraInfoComp::kUnknown;
}

}  // namespace

int AttrCameraInfoCompStd::Decode(RecordCursor& in) {
  m_nAngle = in.U16();
  m_nSpeedLimit = in.U16();
  m_nSpeedCategory = in.U16();
  return in.BitsRead();
}

VESK_RESULT_CODE AttrCameraInfoCompStd::FromFeature(FeatureId id) {
  const auto* pAngle = SourceValue<AttrAngle>(Reader(), id, kAngleAttribute);
  const auto* pLimits = SourceValue<AttrSpeedLimit>(Reader(), id, KivSymbol::ATTRNAME_SPEED_LIMIT);
  const auto* pSpeed = SourceValue<AttrSpeed>(Reader(), id, KivSymbol::ATTRNAME_SPEED_CATEGORY);
  m_nAngle = pAngle ? pAngle->GetAngle() : kUnknown;
  m_nSpeedLimit = pLimits ? FirstSpeed(*pLimits) : kUnknown;
  // Despite its name, the field holds the category's speed.
  m_nSpeedCategory = pSpeed ? pSpeed->GetSpeed() : kUnknown;
  // One source is enough. A speed limit attribute with an empty list also counts, although its
  // field is then kUnknown.
  return pAngle || pLimits || pSpeed ? VESK_OK : VESK_NO_ATTRIBUTE;
}
