// A road's traffic locations as the text of the source data.
#pragma once

#include "common/attr/attr_traffic_locations.h"
#include "plugin/base/value_text.h"
#include "plugin/rf_attr/road_text.h"

class AttrTmcIdRawStd final : public RoadText<AttrTmcIdRaw> {
 public:
  using RoadText::RoadText;

  const char* GetString() const override { return Text().c_str(); }

  bool FromKiv(const BYTE* pText, uint32_t nLength) override {
    SetText(KivText(pText, nLength));
    return true;
  }
  bool ToKiv(OutputStream* pOut) const override { return WriteEscapedKivText(pOut, Text()); }
};

class TmcIdRawStdImpl final : public Encoding<TmcIdRawStdImpl, AttrTmcIdRawStd, RoadTextEncoding> {
 public:
  static constexpr EncodingId kId{"RawTMCID", 0x03000000};
};
