// A piece of an area in full. Stored from the next byte boundary: the complete feature, a byte for
// the cell's type, the cell, the numbers of holes and of pairs, the holes, and the pairs.
#pragma once

#include "plugin/base/encoding.h"
#include "plugin/partial_feature_attr/partial_polygon_value.h"

class PartialPolygonStd final : public PartialPolygonValue {
 public:
  explicit PartialPolygonStd(VeskReader* pReader) : PartialPolygonValue(pReader) {
    m_piece.m_nReference = UINT32_MAX;
  }

  void Reset() override;
  int ToVesk(OutputStream* pOut) const override;

 private:
  int Decode(RecordCursor& in) override;
};

class PartialPolygonStdImpl final
    : public Encoding<PartialPolygonStdImpl, PartialPolygonStd, ByteAligned> {
 public:
  static constexpr EncodingId kId{"PartialPolygon", 0x03000000};

 private:
  int Measure(RecordCursor& in) const override;
};
