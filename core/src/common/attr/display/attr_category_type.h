// The category under which a point is drawn.
#pragma once

#include "common/attr/attr_value.h"

class AttrCategoryType : public AttrValue {
 public:
  static constexpr char kTypeName[] = "category type";
  const char* TypeName() const override { return kTypeName; }

  virtual uint8_t GetMainType() const = 0;
  // Owned by the value, and never null.
  virtual const char* GetSubType() const = 0;
};
