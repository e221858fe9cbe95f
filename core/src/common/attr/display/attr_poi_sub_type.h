// The sub type under which a point is drawn.
#pragma once

#include "common/attr/attr_value.h"

class AttrPoiSubType : public AttrValue {
 public:
  static constexpr char kTypeName[] = "PST";
  const char* TypeName() const override { return kTypeName; }

  virtual uint16_t GetType() const = 0;
};
