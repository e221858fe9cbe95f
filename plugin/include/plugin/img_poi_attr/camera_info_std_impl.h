// A camera's information as one number of sixteen bits.
#pragma once

#include "common/attr/display/attr_camera_info.h"
#include "plugin/base/encoding.h"

class AttrCameraInfoStd final : public EncodedValue<AttrCameraInfo> {
 public:
  static constexpr int kBits = 16;

  using EncodedValue::EncodedValue;

  uint16_t GetCameraInfo() const override { return m_nInfo; }

 private:
  int Decode(RecordCursor& in) override {
    m_nInfo = in.U16();
    return in.BitsRead();
  }

  uint16_t m_nInfo = 0;
};

class CameraInfoStdImpl final
    : public Encoding<CameraInfoStdImpl, AttrCameraInfoStd, FixedWidth<AttrCameraInfoStd::kBits>> {
 public:
  static constexpr EncodingId kId{"CameraInfo", 0x03000000};
};
