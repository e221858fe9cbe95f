// The addresses of a point of interest, written out in full.
#pragma once

#include "common/admin/actual_address.h"
#include "common/attr/attr_value.h"

class AttrActualAddress : public AttrValue {
 public:
  static constexpr char kTypeName[] = "Actual Address";
  const char* TypeName() const override { return kTypeName; }

  // Points *ppAddresses at the first address, or sets it to null, and returns their number. They
  // last until the value is next decoded.
  virtual int GetAddress(const ActualAddress** ppAddresses) const = 0;
};
