// The code of an airport, such as "SFO".
#pragma once

#include "common/attr/attr_value.h"

class AttrAirport : public AttrValue {
 public:
  static constexpr char kTypeName[] = "Airport";
  const char* TypeName() const override { return kTypeName; }

  // The code, owned by the value; null when it is empty.
  virtual const char* GetName() const = 0;
};
