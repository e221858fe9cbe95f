// References to other features, such as the roads of a street.
#pragma once

#include "common/attr/attr_value.h"

class AttrMultiFeatureIds : public AttrValue {
 public:
  static constexpr char kTypeName[] = "Multi feature id";
  const char* TypeName() const override { return kTypeName; }

  virtual uint32_t GetFeatureIdCount() const = 0;
  // In stored order and owned by the value; null from the count on.
  virtual const FeatureId* GetFeatureId(uint32_t nIndex) const = 0;
};
