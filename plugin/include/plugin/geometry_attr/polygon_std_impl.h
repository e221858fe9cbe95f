// An area in full. Stored from the next byte boundary: the boundary, the number of rings, for each
// ring the index after its last point, and the points.
#pragma once

#include "plugin/base/encoding.h"
#include "plugin/geometry_attr/lazy_polygon.h"

class PolygonStd final : public LazyPolygon {
 public:
  using LazyPolygon::LazyPolygon;

  // Both refuse a polygon without points.
  bool FromKiv(const BYTE* pText, uint32_t nLength) override;
  int ToVesk(OutputStream* pOut) const override;

 private:
  int Decode(RecordCursor& in) override;
  bool ReadPoints(uint32_t nFirst, uint32_t nLast, BinPoint* pOut) const override;

  RecordPlace m_points;
};

class PolygonStdImpl final : public Encoding<PolygonStdImpl, PolygonStd, ByteAligned> {
 public:
  static constexpr EncodingId kId{"Polygon", 0x03000000};

 private:
  int Measure(RecordCursor& in) const override;
};
