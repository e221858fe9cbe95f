// A road's shape whose end points may be stored in other roads. The roads that meet at a junction
// share its point, and two flags tell which of its own ends a road stores. Only the inner points
// are in the road's blocks, of which the first has the road's first point for its key.
#pragma once

#include "plugin/geometry_attr/lazy_polyline.h"

struct EndFlags {
  static EndFlags Read(BitCursor& in) { return {in.Flag(), in.Flag()}; }

  bool m_bFirst = false;
  bool m_bLast = false;
};

// The unset point stands for one that is not known.
struct EndPoints {
  BinPoint& At(bool bLast) { return bLast ? m_last : m_first; }

  BinPoint m_first;
  BinPoint m_last;
};

class JunctionPolyline : public LazyPolyline {
 public:
  static constexpr uint32_t kMinPoints = 2;

  using LazyPolyline::LazyPolyline;

  BinPoint GetFirstPoint() const final { return EndPoint(false); }
  BinPoint GetLastPoint() const final { return EndPoint(true); }

  VESK_RESULT_CODE FromFeature(FeatureId id) final;

 protected:
  // Found once for each decoding.
  BinPoint EndPoint(bool bLast) const;
  // The key point of the block that starts with point `nIndex`.
  BinPoint ReadKeyPoint(BitCursor& in, uint32_t nIndex) const;

  FeatureId m_id;
  mutable EndPoints m_ends;

 private:
  bool ReadPoints(uint32_t nFirst, uint32_t nLast, BinPoint* pOut) const final;

  // The point of the junction at one end, from the road that stores it; unset when there is none.
  virtual BinPoint FindJunctionPoint(bool bLast) const = 0;
  // Decodes a range that does not include the last point.
  virtual bool ReadBlocks(uint32_t nFirst, uint32_t nLast, BinPoint* pOut) const = 0;
};
