// The display class and the feature code of a line, in one value.
#pragma once

#include "common/attr/attr_value.h"

class AttrImgShareAttrs : public AttrValue {
 public:
  static constexpr char kTypeName[] = "AttrImgShareAttrs";
  const char* TypeName() const override { return kTypeName; }

  virtual uint32_t GetDisplayClass() const = 0;
  virtual uint32_t GetFeatureCode() const = 0;
};
