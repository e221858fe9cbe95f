// The id that a road has in the map's source data.
#pragma once

#include "common/attr/attr_value.h"

class AttrEdgeID : public AttrValue {
 public:
  static constexpr char kTypeName[] = "Edge Id";
  const char* TypeName() const override { return kTypeName; }

  // Owned by the value.
  virtual const char* GetID() const = 0;
};
