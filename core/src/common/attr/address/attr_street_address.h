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

// The streets of a road, which both interfaces below give in the same form.
class AttrRoadStreets : public AttrValue {
 public:
  static constexpr char kTypeName[] = "StreetAddress";
  const char* TypeName() const override { return kTypeName; }

  // The streets with an official name, an alternative name or a route number. Each points
  // *ppStreets at the first of them, or sets it to null, and returns their number.
  virtual int GetAddressOfON(const StreetAddressEx** ppStreets) const = 0;
  virtual int GetAddressOfAN(const StreetAddressEx** ppStreets) const = 0;
  virtual int GetAddressOfRN(const StreetAddressEx** ppStreets) const = 0;
};

// The streets and the areas on either side, `Area` being the form in which an interface gives the
// areas of one side. Plugins built apart rely on the order of the virtual functions, in which
// CheckAdminSide comes after the areas: keep it.
template <class Area>
class AttrRoadAddress : public AttrRoadStreets {
 public:
  // Null when the side has no known area.
  virtual const Area* GetAdminLeft() const = 0;
  virtual const Area* GetAdminRight() const = 0;

  // The StreetSide on which a street feature lies; the left when it lies on both.
  virtual int CheckAdminSide(const FeatureId& streetId) const = 0;
};

class AttrMultiLanguageStreetAddress : public AttrRoadAddress<RoadAdmin> {};

// The older form, whose areas have one language.
class AttrStreetAddress : public AttrRoadAddress<Admin> {};
