// Places as text, which can only be read from a record.
#pragma once

#include "plugin/geocode_attr/admin_info_text.h"

class AdminAreaInfoParsed final : public AdminInfoText {
 public:
  using AdminInfoText::AdminInfoText;
};

class AdminAreaInfoParsedImpl final
    : public Encoding<AdminAreaInfoParsedImpl, AdminAreaInfoParsed, PlainTextEncoding> {
 public:
  static constexpr EncodingId kId{"AdminInfo", 0x03010000};
};
