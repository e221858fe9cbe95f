// A plain list of names that can only be read.
#pragma once

#include "plugin/common_attr/plain_multi_name.h"

class MultiNameV3 final : public PlainMultiName {
 public:
  using PlainMultiName::PlainMultiName;
};

class MultiNameV3Impl final
    : public Encoding<MultiNameV3Impl, MultiNameV3, PlainMultiNameEncoding> {
 public:
  static constexpr EncodingId kId{"MultiName", 0x03010000};
};
