// How a road may be driven: in which direction, on which side and how fast.
#pragma once

#include "common/attr/attr_value.h"

// The direction of traffic flow.
class AttrDF : public AttrValue {
 public:
  static constexpr char kTypeName[] = "DF";
  const char* TypeName() const override { return kTypeName; }

  // From 0 to 3.
  virtual uint8_t GetDirection() const = 0;
  virtual bool IsThroughTraffic() const = 0;
  virtual bool IsHov() const = 0;
};

class AttrDriveSide : public AttrValue {
 public:
  static constexpr char kTypeName[] = "Drive Side";
  const char* TypeName() const override { return kTypeName; }

  virtual uint32_t GetDriveSideFlag() const = 0;
};

struct SpeedLimit {
  static constexpr uint8_t kBothDirections = 1;
  static constexpr uint8_t kForward = 2;
  static constexpr uint8_t kBackward = 3;

  uint8_t m_nSpeed = 0;
  uint8_t m_nDirection = 0;
};

class AttrSpeedLimit : public AttrValue {
 public:
  static constexpr char kTypeName[] = "Speed Limit";
  const char* TypeName() const override { return kTypeName; }

  // The count, and the first limit or null. The limits last until the value is refilled.
  virtual uint32_t GetSpeedLimits(const SpeedLimit** ppLimits) const = 0;
};
