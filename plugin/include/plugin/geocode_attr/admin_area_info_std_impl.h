// Places as text, which can also be made from a raw string and be written.
#pragma once

#include "plugin/geocode_attr/admin_info_text.h"

class AdminAreaInfoStd final : public AdminInfoText {
 public:
  using AdminInfoText::AdminInfoText;

  // Reads a raw string, "%IC=3,USA%L2=2,CA%L3=8,SAN JOSE", which is not the form that ToKiv writes.
  bool FromKiv(const BYTE* pText, uint32_t nLength) override;
  bool ToKiv(OutputStream* pOut) const override;
  // Refuses an empty text, and one with a NUL in it, which would not read back.
  int ToVesk(OutputStream* pOut) const override;
};

class AdminAreaInfoStdImpl final
    : public Encoding<AdminAreaInfoStdImpl, AdminAreaInfoStd, PlainTextEncoding> {
 public:
  static constexpr EncodingId kId{"AdminInfo", 0x03000000};
};
