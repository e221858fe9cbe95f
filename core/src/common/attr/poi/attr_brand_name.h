// The names of a point of interest's brand or business, whatever their encoding.
#pragma once

#include "common/admin/single_name.h"
#include "common/attr/attr_value.h"

class AttrBrandName : public AttrValue {
 public:
  static constexpr char kTypeName[] = "BrandName";
  const char* TypeName() const override { return kTypeName; }

  // The official, the alternate and the trade names. Each gives their number and points
  // `*ppNames` at the first, which the value owns, or sets it to null when there are none.
  virtual uint32_t GetON(const SingleName** ppNames) const = 0;
  virtual uint32_t GetAN(const SingleName** ppNames) const = 0;
  virtual uint32_t GetTN(const SingleName** ppNames) const = 0;
};
