// All that is needed to draw a road, in one value.
#pragma once

#include "common/attr/attr_value.h"

class AttrImgRdAttrs : public AttrValue {
 public:
  static constexpr char kTypeName[] = "AttrImgRdAttrs";
  const char* TypeName() const override { return kTypeName; }

  virtual uint32_t GetDirection() const = 0;
  virtual uint32_t GetDisplayClass() const = 0;
  virtual uint32_t GetRoadType() const = 0;
  virtual uint32_t GetRoadSubType() const = 0;
  virtual uint32_t GetSpeedCategory() const = 0;
};
