// The free text "@4" of an area or a line.
#pragma once

#include "common/attr/attr_value.h"

class AttrAT4 : public AttrValue {
 public:
  static constexpr char kTypeName[] = "@4";
  const char* TypeName() const override { return kTypeName; }

  // Owned by the value, and never null.
  virtual const char* GetValueString() const = 0;
};
