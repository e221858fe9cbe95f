// The rectangle that covers a feature, stored so that a query need not decode the feature's shape.
#pragma once

#include "common/attr/attr_value.h"
#include "common/geometry/bin_rectangle.h"

class AttrBoundingBox : public AttrValue {
 public:
  // The missing letter is part of the name that callers know.
  static constexpr char kTypeName[] = "BoudingBox";
  const char* TypeName() const override { return kTypeName; }

  // Owned by the value.
  virtual const BinRectangle* GetBoundingBox() const = 0;
};
