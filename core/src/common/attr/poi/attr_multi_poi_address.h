// The streets, addresses and areas of a point of interest that has several. What the getters hand
// out lasts until the value is next decoded.
#pragma once

#include "common/admin/actual_address.h"
#include "common/admin/road_admin.h"
#include "common/admin/single_name.h"
#include "common/attr/attr_value.h"

class AttrMultiPoiAddress : public AttrValue {
 public:
  static constexpr char kTypeName[] = "POI Multi Address";
  const char* TypeName() const override { return kTypeName; }

  // The official names, alternative names, route numbers and exit numbers, and the addresses. Each
  // points its argument at the first of them, or sets it to null, and returns their number.
  virtual int GetON(const SingleName** ppNames) const = 0;
  virtual int GetAN(const SingleName** ppNames) const = 0;
  virtual int GetRN(const SingleName** ppNames) const = 0;
  virtual int GetEX(const SingleName** ppNames) const = 0;
  virtual int GetAddress(const ActualAddress** ppAddresses) const = 0;

  // Never null, but empty when the record gives no areas.
  virtual const RoadAdmin* GetAdminArea() const = 0;
};
