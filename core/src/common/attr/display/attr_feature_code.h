// The code that says what kind of area, line or icon a feature is.
#pragma once

#include "common/attr/attr_value.h"

class AttrFeatureCode : public AttrValue {
 public:
  static constexpr char kTypeName[] = "Feature Code";
  const char* TypeName() const override { return kTypeName; }

  virtual uint16_t GetFeatureCode() const = 0;
};
