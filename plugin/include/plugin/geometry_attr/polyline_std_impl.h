// A line in full. Stored from the next byte boundary: a 32-bit count, then the points.
#pragma once

#include "plugin/base/encoding.h"
#include "plugin/geometry_attr/lazy_polyline.h"

class PolylineStd final : public LazyPolyline {
 public:
  using LazyPolyline::LazyPolyline;

  bool FromKiv(const BYTE* pText, uint32_t nLength) override;
  // Refuses a line without points.
  int ToVesk(OutputStream* pOut) const override;

 private:
  int Decode(RecordCursor& in) override;
  bool ReadPoints(uint32_t nFirst, uint32_t nLast, BinPoint* pOut) const override;

  RecordPlace m_points;
};

class PolylineStdImpl final : public Encoding<PolylineStdImpl, PolylineStd, ByteAligned> {
 public:
  static constexpr EncodingId kId{"Polyline", 0x03000000};

 private:
  int Measure(RecordCursor& in) const override;
};
