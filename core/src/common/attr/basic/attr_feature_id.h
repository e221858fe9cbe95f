// A reference to one other feature, such as a street's administrative area.
#pragma once

#include "common/attr/attr_value.h"

class AttrFeatureId : public AttrValue {
 public:
  static constexpr char kTypeName[] = "feature id";
  const char* TypeName() const override { return kTypeName; }

  virtual FeatureId GetFeatureId() const = 0;
};
