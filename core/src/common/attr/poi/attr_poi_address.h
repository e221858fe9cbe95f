// The postal address of a point of interest. What the getters hand out is the value's own.
#pragma once

#include "common/admin/admin.h"
#include "common/attr/attr_value.h"

class AttrPoiAddress : public AttrValue {
 public:
  static constexpr char kTypeName[] = "POI Address";
  const char* TypeName() const override { return kTypeName; }

  // The street and the house number. A missing one is empty or null, depending on the encoding.
  virtual const char* GetName() const = 0;
  virtual const char* GetHouseNumber() const = 0;

  virtual const Admin& GetAdminArea() const = 0;
};
