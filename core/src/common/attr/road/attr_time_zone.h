// The time zone that a road lies in. The library has no encoding of it; a plugin may bring one.
#pragma once

#include "common/attr/attr_value.h"
#include "common/time/time_related_info.h"

class AttrTimeZone : public AttrValue {
 public:
  static constexpr char kTypeName[] = "Time Zone";
  const char* TypeName() const override { return kTypeName; }

  // Owned by the value.
  virtual const TimeZoneInfo& GetTimeZone() const = 0;
};
