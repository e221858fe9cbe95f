// One directed edge in full, from any bit position.
#pragma once

#include "common/attr/road/attr_road_links.h"
#include "plugin/base/encoding.h"

class DirectedEdge final : public EncodedValue<AttrDirectedEdge> {
 public:
  static constexpr int kBits = DirectedEdgeId::kStoredBits;

  using EncodedValue::EncodedValue;

  const DirectedEdgeId* GetDirectedEdgeId() const override { return &m_edge; }

  bool FromKiv(const BYTE* pText, uint32_t nLength) override;
  bool ToKiv(OutputStream* pOut) const override;
  int ToVesk(OutputStream* pOut) const override;

 private:
  int Decode(RecordCursor& in) override;

  DirectedEdgeId m_edge;
};

class DirectedEdgeImpl final
    : public Encoding<DirectedEdgeImpl, DirectedEdge, FixedWidth<DirectedEdge::kBits>> {
 public:
  static constexpr EncodingId kId{"DirectedEdge", 0x03000000};
};
