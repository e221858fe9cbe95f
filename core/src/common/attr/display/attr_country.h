// The country in which a point lies.
#pragma once

#include "common/attr/attr_value.h"

class AttrCountry : public AttrValue {
 public:
  static constexpr char kTypeName[] = "Country";
  const char* TypeName() const override { return kTypeName; }

  // Owned by the value, and never null.
  virtual const char* GetCountry() const = 0;
};
