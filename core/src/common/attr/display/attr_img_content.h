// The text in a point's image.
#pragma once

#include "common/attr/attr_value.h"

class AttrImgContent : public AttrValue {
 public:
  static constexpr char kTypeName[] = "ImgContent";
  const char* TypeName() const override { return kTypeName; }

  // Owned by the value, and never null.
  virtual const char* GetImgContent() const = 0;
};
