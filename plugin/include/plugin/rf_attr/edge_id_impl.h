// A road's source id, as text.
#pragma once

#include "common/attr/attr_edge_id.h"
#include "plugin/base/value_text.h"
#include "plugin/rf_attr/road_text.h"

class EdgeID final : public RoadText<AttrEdgeID> {
 public:
  using RoadText::RoadText;

  const char* GetID() const override { return Text().c_str(); }

  bool FromKiv(const BYTE* pText, uint32_t nLength) override {
    if (!pText || nLength == 0) return false;
    SetText(KivText(pText, nLength));
    return true;
  }
  bool ToKiv(OutputStream* pOut) const override { return WriteKivText(pOut, Text()); }
};

class EdgeIDImpl final : public Encoding<EdgeIDImpl, EdgeID, RoadTextEncoding> {
 public:
  static constexpr EncodingId kId{"EdgeId", 0x03000000};
};
