// A plain list of names that can be written, and has a text form.
#pragma once

#include "plugin/common_attr/plain_multi_name.h"

class MultiNameStd final : public PlainMultiName {
 public:
  using PlainMultiName::PlainMultiName;

  // Names and tags come out in upper case. More than kMaxNames are refused.
  bool FromKiv(const BYTE* pText, uint32_t nLength) override;
  bool ToKiv(OutputStream* pOut) const override { return WriteKiv(pOut); }
  // Refuses an empty name, and a name or tag with a NUL in it, which would not read back.
  int ToVesk(OutputStream* pOut) const override;
};

class MultiNameStdImpl final
    : public Encoding<MultiNameStdImpl, MultiNameStd, PlainMultiNameEncoding> {
 public:
  static constexpr EncodingId kId{"MultiName", 0x03000000};
};
