// Sixteen bytes whose meaning is up to the attribute: a short text, or as many small numbers.
#pragma once

#include "common/attr/attr_value.h"

class AttrSimpleValueString : public AttrValue {
 public:
  static constexpr char kTypeName[] = "Simple Value String";
  const char* TypeName() const override { return kTypeName; }

  static constexpr uint32_t kValueBytes = 16;

  // 0 from kValueBytes on.
  virtual BYTE GetValue(unsigned int nIndex) const = 0;
  // All the bytes, owned by the value. They need not hold a NUL.
  virtual const BYTE* GetValue() const = 0;
};
