// A piece of a line, at any bit position: the complete feature, the piece's first point and its
// last, 32 bits each.
#pragma once

#include "common/attr/shape/attr_partial_polyline.h"
#include "plugin/base/encoding.h"
#include "utility/kiv/kiv_partial_shapes.h"

class PartialPolylineStd final : public EncodedValue<AttrPartialPolyline> {
 public:
  static constexpr int kStoredBits = 96;

  using EncodedValue::EncodedValue;

  uint32_t GetReferenceId() const override { return m_piece.GetReferenceIndex(); }
  uint32_t GetBeginPointIdx() const override { return m_piece.GetBeginPointIndex(); }
  uint32_t GetEndPointIdx() const override { return m_piece.GetEndPointIndex(); }

  bool FromKiv(const BYTE* pText, uint32_t nLength) override;
  bool ToKiv(OutputStream* pOut) const override;
  int ToVesk(OutputStream* pOut) const override;

 private:
  int Decode(RecordCursor& in) override;

  KivPartialPolyline m_piece;
};

class PartialPolylineStdImpl final : public Encoding<PartialPolylineStdImpl, PartialPolylineStd,
                                                     FixedWidth<PartialPolylineStd::kStoredBits>> {
 public:
  static constexpr EncodingId kId{"PartialPolyline", 0x03000000};
};
