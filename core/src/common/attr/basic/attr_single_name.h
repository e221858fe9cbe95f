// The name of a feature that has exactly one.
#pragma once

#include "common/attr/attr_value.h"

class AttrSingleName : public AttrValue {
 public:
  static constexpr char kTypeName[] = "Single Name";
  const char* TypeName() const override { return kTypeName; }

  // Both are owned by the value, and null when empty.
  virtual const char* GetName() const = 0;
  virtual const char* GetLangTag() const = 0;
};
