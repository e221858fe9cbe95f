// The value of the street-address versions whose areas come in several languages.
#pragma once

#include "plugin/rf_attr/street_address_value.h"

class MultiLanguageStreetAddress
    : public StreetAddressValue<AttrMultiLanguageStreetAddress, RoadAdmin> {
 public:
  MultiLanguageStreetAddress(VeskReader* pReader, const StreetAddressEncoding& encoding)
      : StreetAddressValue(pReader, encoding, RoadStreets::kPrefixedTypes) {}

  // The text form is empty.
  bool ToKiv(OutputStream*) const final { return true; }

 private:
  bool ReadArea(FeatureId areaId, RoadAdmin& admin) const final;
};
