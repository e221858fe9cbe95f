// The names of a feature that may have several, in four sections.
#pragma once

#include "common/admin/single_name.h"
#include "common/attr/attr_value.h"

class AttrMultiName : public AttrValue {
 public:
  static constexpr char kTypeName[] = "Multi Name";
  const char* TypeName() const override { return kTypeName; }

  // Official names, alternative names, route numbers and exit numbers. Each gives the length of an
  // array that the value owns; an empty one is null.
  virtual int GetON(const SingleName** ppNames) const = 0;
  virtual int GetAN(const SingleName** ppNames) const = 0;
  virtual int GetRN(const SingleName** ppNames) const = 0;
  virtual int GetEX(const SingleName** ppNames) const = 0;
};
