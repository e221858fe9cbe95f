// A road's source id, as text.
#pragma once

#include "common/attr/road/attr_edge_id.h"
#include "plugin/base/plain_text.h"

class EdgeID final : public PlainText<AttrEdgeID, RefusedWrite::kWritesNothing> {
 public:
  using PlainText::PlainText;

  const char* GetID() const override { return m_strText.c_str(); }

  bool ToKiv(OutputStream* pOut) const override { return WriteKivText(pOut, m_strText); }
};

class EdgeIDImpl final : public Encoding<EdgeIDImpl, EdgeID, PlainTextEncoding> {
 public:
  static constexpr EncodingId kId{"EdgeId", 0x03000000};
};
