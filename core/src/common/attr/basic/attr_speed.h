// A speed, and the category that it falls into.
#pragma once

#include "common/attr/attr_value.h"

class AttrSpeed : public AttrValue {
 public:
  static constexpr char kTypeName[] = "Speed";
  const char* TypeName() const override { return kTypeName; }

  virtual uint8_t GetSpeed() const = 0;
  // From 1, the fastest, to 16.
  virtual uint8_t GetCategory() const = 0;
};
