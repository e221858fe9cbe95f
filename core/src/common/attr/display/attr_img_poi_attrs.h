// The two image codes of a point, of four bits each.
#pragma once

#include "common/attr/attr_value.h"

class AttrImgPoiAttrs : public AttrValue {
 public:
  static constexpr char kTypeName[] = "ImgPoiAttrs";
  const char* TypeName() const override { return kTypeName; }

  virtual uint8_t GetAC() const = 0;
  virtual uint8_t GetDC() const = 0;
};
