// The position of a point feature, whatever its encoding.
#pragma once

#include "common/attr/attr_value.h"

class AttrPoint : public AttrValue {
 public:
  static constexpr char kTypeName[] = "point";
  const char* TypeName() const override { return kTypeName; }

  // In degrees.
  virtual double GetLongitude() const = 0;
  virtual double GetLatitude() const = 0;
};
