// The addresses along a street that have positions of their own.
#pragma once

#include "common/admin/point_address_info.h"
#include "common/attr/attr_value.h"

class AttrPointAddress : public AttrValue {
 public:
  static constexpr char kTypeName[] = "Point Address";
  const char* TypeName() const override { return kTypeName; }

  virtual int GetPointAddressCount() const = 0;
  // Points *ppAddresses at the first address, or sets it to null, and returns their number. They
  // last until the value is next decoded.
  virtual int GetOnePointAddress(const PointAddressInfo** ppAddresses) const = 0;
};
