#include "common/attr/basic/attr_multi_feature_ids.h"
#include "common/attr/display/attr_camera_info.h"
#include "common/attr/shape/attr_point.h"
#include "road_attribute.h"
#include "utility/route/vesk_helper_ex.h"

namespace {

int32_t ToUnits(double dDegrees) { return TruncateToInt32(dDegrees * BinPoint::kUnitsPerDegree); }

int32_t IfKnown(uint16_t nStored) {
  return nStored == AttrCameraInfoComp::kUnknown ? SpeedCamera::kUnknown : nStored;
}

// A copy, since reading the cameras may refill the value.
std::vector<FeatureId> CameraIds(FeatureId road, const FeatType& type, VeskReader* pReader) {
  const auto* pIds =
      ValueOf<AttrMultiFeatureIds>(road, type, pReader, KivSymbol::ATTRNAME_SPEED_CAMERA_ID);
  std::vector<FeatureId> vIds(pIds ? pIds->GetFeatureIdCount() : 0);
  for (uint32_t i = 0; i < vIds.size(); ++i) vIds[i] = *pIds->GetFeatureId(i);
  return vIds;
}

}  // namespace

int VeskHelperEx::GetSpeedCamera(FeatureId id, const FeatType& type, VeskReader* pReader,
                                 std::vector<SpeedCamera>& vCameras) {
  const FeatType cameraType = KivSymbol::RECORD_TYPE_CAM;
  const size_t nBefore = vCameras.size();
  for (const FeatureId camera : CameraIds(id, type, pReader)) {
    const auto* pPoint = ValueOf<AttrPoint>(camera, cameraType, pReader, KivSymbol::SHAPE_POINT);
    if (!pPoint) continue;
    const BinPoint point(ToUnits(pPoint->GetLongitude()), ToUnits(pPoint->GetLatitude()));
    const auto* pInfo = ValueOf<AttrCameraInfoComp>(camera, cameraType, pReader,
                                                    KivSymbol::ATTRNAME_TMC_CAMINFO_COMP);
    if (!pInfo) continue;
    vCameras.push_back({point, IfKnown(pInfo->GetAngle()), IfKnown(pInfo->GetSpeedLimit()),
                        IfKnown(pInfo->GetSpeedCategory())});
  }
  return static_cast<int>(vCameras.size() - nBefore);
}
