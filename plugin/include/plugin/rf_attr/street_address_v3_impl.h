// A street address with areas in several languages, and house numbers without numbering schemes.
#pragma once

#include "plugin/rf_attr/multi_language_street_address.h"

class StreetAddressV3 final : public MultiLanguageStreetAddress {
 public:
  using MultiLanguageStreetAddress::MultiLanguageStreetAddress;
};

// To be registered whenever V4 is, which would otherwise stand in for it as a later revision.
class StreetAddressV3Impl final
    : public Encoding<StreetAddressV3Impl, StreetAddressV3, StreetAddressEncoding> {
 public:
  static constexpr EncodingId kId{"StreetAddress", 0x03020002};
};
