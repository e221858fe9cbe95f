// A street address with one area, in one language, on each side. It is stored as V3 is.
#pragma once

#include "plugin/rf_attr/street_address_value.h"

class StreetAddressV2 final : public StreetAddressValue<AttrStreetAddress, Admin> {
 public:
  StreetAddressV2(VeskReader* pReader, const StreetAddressEncoding& encoding)
      : StreetAddressValue(pReader, encoding, RoadStreets::kBareTypes) {}

  // Writes a KivMultiStreetAddress.
  bool ToKiv(OutputStream* pOut) const override;

 private:
  bool ReadArea(FeatureId areaId, Admin& admin) const override;
};

class StreetAddressV2Impl final
    : public Encoding<StreetAddressV2Impl, StreetAddressV2, StreetAddressEncoding> {
 public:
  static constexpr EncodingId kId{"StreetAddress", 0x03010001};
};
