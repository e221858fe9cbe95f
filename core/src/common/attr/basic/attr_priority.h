// How important a feature is: its display class, or a road's functional class.
#pragma once

#include "common/attr/attr_value.h"

class AttrPriority : public AttrValue {
 public:
  static constexpr char kTypeName[] = "Priority";
  const char* TypeName() const override { return kTypeName; }

  virtual uint8_t GetDisplayClass() const = 0;
};
