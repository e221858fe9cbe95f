// The postal codes of a feature.
#pragma once

#include "common/attr/attr_value.h"

class AttrZipCode : public AttrValue {
 public:
  static constexpr char kTypeName[] = "Zip Code";
  const char* TypeName() const override { return kTypeName; }

  // Gives the number of codes. They are distinct, in byte order and owned by the value; the list
  // is null when there are none.
  virtual int GetZipCodeList(const char* const** pList) const = 0;
};
