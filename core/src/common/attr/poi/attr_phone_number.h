// The telephone numbers of a point of interest, whatever their encoding.
#pragma once

#include "common/attr/attr_value.h"

class AttrPhoneNumber : public AttrValue {
 public:
  static constexpr char kTypeName[] = "Phone Number";
  const char* TypeName() const override { return kTypeName; }

  // Gives how many numbers there are and points `*ppNumbers` at their texts, which the value owns,
  // or sets it to null when there are none.
  virtual int GetPhoneNumber(const char* const** ppNumbers) const = 0;
};
