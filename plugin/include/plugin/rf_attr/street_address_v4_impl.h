// A street address with areas in several languages, and a numbering scheme for each side of each
// stretch of house numbers.
#pragma once

#include "plugin/rf_attr/multi_language_street_address.h"

class StreetAddressV4 final : public MultiLanguageStreetAddress {
 public:
  using MultiLanguageStreetAddress::MultiLanguageStreetAddress;
};

class StreetAddressV4Impl final
    : public Encoding<StreetAddressV4Impl, StreetAddressV4, StreetAddressEncoding> {
 public:
  static constexpr EncodingId kId{"StreetAddress", 0x03020003};

 private:
  bool StoresSchemes() const override { return true; }
};
