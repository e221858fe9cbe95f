// A camera's angle, speed limit and speed category, in sixteen bits each.
#pragma once

#include "common/attr/display/attr_camera_info.h"
#include "plugin/base/encoding.h"

class AttrCameraInfoCompStd final : public EncodedValue<AttrCameraInfoComp> {
 public:
  static constexpr int kBits = 48;

  using EncodedValue::EncodedValue;

  uint16_t GetAngle() const override { return m_nAngle; }
  uint16_t GetSpeedLimit() const override { return m_nSpeedLimit; }
  uint16_t GetSpeedCategory() const override { return m_nSpeedCategory; }

  // Takes what the feature has of "Angle", "Speed Limit" and "Speed Category".
  VESK_RESULT_CODE FromFeature(FeatureId id) override;

 private:
  int Decode(RecordCursor& in) override;

  uint16_t m_nAngle = kUnknown;
  uint16_t m_nSpeedLimit = kUnknown;
  uint16_t m_nSpeedCategory = kUnknown;
};

class CameraInfoCompStdImpl final : public Encoding<CameraInfoCompStdImpl, AttrCameraInfoCompStd,
                                                    FixedWidth<AttrCameraInfoCompStd::kBits>> {
 public:
  static constexpr EncodingId kId{"CameraInfoComp", 0x03000000};
};
