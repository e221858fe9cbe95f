// What is known of a speed camera.
#pragma once

#include "common/attr/attr_value.h"

class AttrCameraInfo : public AttrValue {
 public:
  static constexpr char kTypeName[] = "Camera Info";
  const char* TypeName() const override { return kTypeName; }

  virtual uint16_t GetCameraInfo() const = 0;
};

class AttrCameraInfoComp : public AttrValue {
 public:
  static constexpr char kTypeName[] = "Camera Info Comp";
  const char* TypeName() const override { return kTypeName; }

  static constexpr uint16_t kUnknown = 0xFFFF;

  virtual uint16_t GetAngle() const = 0;
  virtual uint16_t GetSpeedLimit() const = 0;
  virtual uint16_t GetSpeedCategory() const = 0;
};

// The way a camera faces, as an attribute of its own. Only a loaded plugin can supply one.
class AttrAngle : public AttrValue {
 public:
  static constexpr char kTypeName[] = "Angle";
  const char* TypeName() const override { return kTypeName; }

  virtual uint16_t GetAngle() const = 0;
};
