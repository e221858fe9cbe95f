// The streets that run along a road, their house numbers, and the areas on either side of it.
//
// What the getters hand out is the value's own and lasts until it decodes another road. They may
// read the "Street Name", "Ad Id" and "Admin Info" of other features through the value's reader,
// which ends the life of such values that the caller still holds.
#pragma once

#include "common/admin/admin.h"
#include "common/admin/road_admin.h"
#include "common/admin/street_address.h"
#include "common/attr/attr_value.h"

// The results of CheckAdminSide.
enum StreetSide : int { kNeitherSide = 0, kLeftSide = 1, kRightSide = 2 };

// All but the areas, which the two interfaces below give in different forms.
class AttrRoadStreets : public AttrValue {
 public:
  static constexpr char kTypeName[] = "StreetAddress";
  const char* TypeName() const override { return kTypeName; }

  // The streets with an official name, an alternative name or a route number. Each points
  // *ppStreets at the first of them, or sets it to null, and returns their number.
  virtual int GetAddressOfON(const StreetAddressEx** ppStreets) const = 0;
  virtual int GetAddressOfAN(const StreetAddressEx** ppStreets) const = 0;
  virtual int GetAddressOfRN(const StreetAddressEx** ppStreets) const = 0;

  // The StreetSide on which a street feature lies; the left when it lies on both.
  virtual int CheckAdminSide(const FeatureId& streetId) const = 0;
};

class AttrMultiLanguageStreetAddress : public AttrRoadStreets {
 public:
  // Null when the side has no known area.
  virtual const RoadAdmin* GetAdminLeft() const = 0;
  virtual const RoadAdmin* GetAdminRight() const = 0;
};

// The older form, whose areas have one language.
class AttrStreetAddress : public AttrRoadStreets {
 public:
  // Null when the side has no known area.
  virtual const Admin* GetAdminLeft() const = 0;
  virtual const Admin* GetAdminRight() const = 0;
};
