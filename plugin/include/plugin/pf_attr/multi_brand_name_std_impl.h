// Several brand names as plain texts, neither indexed nor ranked.
#pragma once

#include "plugin/pf_attr/multi_brand_name.h"

class MultiBrandNameStd final : public PlainMultiBrandName {
 public:
  using PlainMultiBrandName::PlainMultiBrandName;

  int GetRelevance(const char*) const override { return -1; }
};

class MultiBrandNameStdImpl final
    : public Encoding<MultiBrandNameStdImpl, MultiBrandNameStd, PlainMultiBrandNameEncoding> {
 public:
  static constexpr EncodingId kId{"MultiBrandName", 0x03000000};

  const char* TypeName() const override { return kMultiBrandNameType; }
};
