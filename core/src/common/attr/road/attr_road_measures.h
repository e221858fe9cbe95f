// The angles and the length of a road.
#pragma once

#include "common/attr/attr_value.h"

class AttrRoadAngle : public AttrValue {
 public:
  static constexpr char kTypeName[] = "Road Angle";
  const char* TypeName() const override { return kTypeName; }

  // In degrees.
  virtual uint32_t GetForwardAngle() const = 0;
  virtual uint32_t GetBackwardAngle() const = 0;
};

class AttrRoadDistance : public AttrValue {
 public:
  static constexpr char kTypeName[] = "Distance";
  const char* TypeName() const override { return kTypeName; }

  // In metres.
  virtual uint32_t GetDistance() const = 0;
};
