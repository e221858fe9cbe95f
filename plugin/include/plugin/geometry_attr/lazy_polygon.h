// What the encodings of an area share. Decoding finds the boundary and the rings; the points are
// read when they are asked for.
#pragma once

#include <vector>

#include "common/attr/shape/attr_polygon.h"
#include "plugin/base/encoded_value.h"
#include "plugin/geometry_attr/point_cache.h"

class LazyPolygon : public EncodedValue<AttrPolygon> {
 public:
  using EncodedValue::EncodedValue;

  uint32_t GetNumberOfRings() const final { return static_cast<uint32_t>(m_vRingEnds.size()); }
  uint32_t GetPointsInRing(uint32_t nRing, const BinPoint** ppPoints) const final;
  uint32_t GetRangePoints(uint32_t nFirst, uint32_t nLast, BinPoint* pOut) const final;
  uint32_t GetPoints(const BinPoint** ppPoints) const final;
  const BinRectangle* GetBoundary() const final { return &m_boundary; }
  uint32_t GetRings(const uint32_t** ppRingEnds) const final;

  // -1 for an index beyond the last ring.
  int PointIdxToRingIdx(uint32_t nIndex) const;

  bool ToKiv(OutputStream* pOut) const final;

 protected:
  // Leaves a polygon without rings.
  void Reset();
  void Assign(const BinRectangle& boundary, std::vector<uint32_t> vRingEnds,
              std::vector<BinPoint> vPoints);

  BinRectangle m_boundary;
  std::vector<uint32_t> m_vRingEnds;  // never descending

 private:
  uint32_t RingStart(uint32_t nRing) const { return nRing == 0 ? 0 : m_vRingEnds[nRing - 1]; }
  uint32_t PointCount() const { return RingStart(GetNumberOfRings()); }

  // Both take the points from nStart up to, but without, nEnd.
  uint32_t LoadRun(uint32_t nStart, uint32_t nEnd, const BinPoint** ppPoints) const;
  bool CopyRun(uint32_t nStart, uint32_t nEnd, BinPoint* pOut) const;

  // Decodes a range that the polygon has.
  virtual bool ReadPoints(uint32_t nFirst, uint32_t nLast, BinPoint* pOut) const = 0;

  mutable PointCache m_cache;
};
