// How a point's label and icon are drawn.
#pragma once

#include "common/attr/attr_value.h"

class AttrFont : public AttrValue {
 public:
  static constexpr char kTypeName[] = "Font";
  const char* TypeName() const override { return kTypeName; }

  // The style and the icon size of a value that was never filled.
  static constexpr int kUnset = -1;

  virtual uint16_t GetFontSize() const = 0;
  virtual int GetFontStyle() const = 0;
  virtual int GetIconSize() const = 0;
};
