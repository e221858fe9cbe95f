// The directions that are drawn at a point.
#pragma once

#include "common/attr/attr_value.h"

class AttrDirection : public AttrValue {
 public:
  static constexpr char kTypeName[] = "Direction";
  const char* TypeName() const override { return kTypeName; }

  // Gives the length of an array that the value owns; an empty one is null.
  virtual uint32_t GetDirection(const uint16_t** ppValues) const = 0;
};
