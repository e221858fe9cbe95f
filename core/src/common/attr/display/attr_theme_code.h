// The theme of the map to which an area or a line belongs.
#pragma once

#include "common/attr/attr_value.h"

class AttrThemeCode : public AttrValue {
 public:
  static constexpr char kTypeName[] = "Theme Code";
  const char* TypeName() const override { return kTypeName; }

  virtual uint8_t GetThemeCode() const = 0;
  // Up to three characters, owned by the value; null when the theme has no country.
  virtual const char* GetCountry() const = 0;
};
