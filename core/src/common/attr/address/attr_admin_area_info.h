// The administrative places that a feature belongs to, without languages.
//
// The attribute "Admin Info" may also be stored as an AttrAdminArea, which is unrelated to this.
#pragma once

#include "common/admin/admin.h"
#include "common/attr/attr_value.h"

class AttrAdminAreaInfo : public AttrValue {
 public:
  static constexpr char kTypeName[] = "Admin Info";
  const char* TypeName() const override { return kTypeName; }

  // The places as one text: Admin::ToString of each, separated by semicolons. Never null.
  virtual const char* GetValueString() const = 0;

  // A stored value may have no places at all; the index must be below the count.
  virtual int GetAdminCount() const = 0;
  virtual const Admin& GetAdmin(int nIndex) const = 0;
};

// One place that is stored as a key into its feature set's tables of names.
class AttrAdminAreaInfoIndex : public AttrAdminAreaInfo {
 public:
  virtual uint32_t GetAdminIndex() const = 0;
};
