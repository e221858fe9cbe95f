// An "@4" value as a plain text.
#pragma once

#include "common/attr/display/attr_at4.h"
#include "plugin/base/plain_text.h"

class AT4Std final : public PlainText<AttrAT4, RefusedWrite::kAligns> {
 public:
  using PlainText::PlainText;

  const char* GetValueString() const override { return m_strText.c_str(); }

  // Not escaped.
  bool ToKiv(OutputStream* pOut) const override { return WriteKivText(pOut, m_strText); }
};

class AT4StdImpl final : public Encoding<AT4StdImpl, AT4Std, PlainTextEncoding> {
 public:
  static constexpr EncodingId kId{"@4", 0x03010000};
};
