// A plain single name that keeps its letter case.
#pragma once

#include "plugin/common_attr/plain_single_name.h"

class SingleNameV3 final : public PlainSingleName {
 public:
  using PlainSingleName::PlainSingleName;
};

class SingleNameV3Impl final
    : public Encoding<SingleNameV3Impl, SingleNameV3, PlainSingleNameEncoding> {
 public:
  static constexpr EncodingId kId{"SingleName", 0x03030000};
};
