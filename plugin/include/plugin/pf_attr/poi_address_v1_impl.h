// A POI's address that starts with the street and the area; a flag then announces the text of a
// house number. Missing texts are null, and an area feature gives no sub-city.
#pragma once

#include "plugin/pf_attr/poi_address.h"

class PoiAddressV1 final : public PoiAddress {
 public:
  using PoiAddress::PoiAddress;

  const char* GetName() const override;
  const char* GetHouseNumber() const override;

 private:
  Admin KeptOf(const Admin& place) const override;
};

class PoiAddressV1Impl final : public Encoding<PoiAddressV1Impl, PoiAddressV1, PoiAddressEncoding> {
 public:
  static constexpr EncodingId kId{"PoiAddress", 0x03010000};

  StoredPoiAddress Parse(RecordCursor& in) const override;

 private:
  int Load(CommonDataReader& in) override;
};
