// A plain single name that is upper-cased when it comes from text.
#pragma once

#include "plugin/common_attr/plain_single_name.h"

class SingleNameStd final : public PlainSingleName {
 public:
  using PlainSingleName::PlainSingleName;

  bool FromKiv(const BYTE* pText, uint32_t nLength) override;
};

class SingleNameStdImpl final
    : public Encoding<SingleNameStdImpl, SingleNameStd, PlainSingleNameEncoding> {
 public:
  static constexpr EncodingId kId{"SingleName", 0x03000000};
};
