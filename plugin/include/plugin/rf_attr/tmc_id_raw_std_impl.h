// A road's traffic locations as the text of the source data.
#pragma once

#include "common/attr/road/attr_traffic_locations.h"
#include "plugin/base/plain_text.h"

class AttrTmcIdRawStd final : public PlainText<AttrTmcIdRaw, RefusedWrite::kWritesNothing> {
 public:
  using PlainText::PlainText;

  const char* GetString() const override { return m_strText.c_str(); }

  // Accepts an empty text too.
  bool FromKiv(const BYTE* pText, uint32_t nLength) override {
    m_strText = KivText(pText, nLength);
    return true;
  }
};

class TmcIdRawStdImpl final : public Encoding<TmcIdRawStdImpl, AttrTmcIdRawStd, PlainTextEncoding> {
 public:
  static constexpr EncodingId kId{"RawTMCID", 0x03000000};
};
