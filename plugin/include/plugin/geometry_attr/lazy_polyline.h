// What all encodings of a line share. Decoding finds the number of points; the points themselves
// are read when they are asked for.
#pragma once

#include <vector>

#include "common/attr/shape/attr_polyline.h"
#include "plugin/base/encoded_value.h"
#include "plugin/geometry_attr/point_cache.h"

class LazyPolyline : public EncodedValue<AttrPolyline> {
 public:
  using EncodedValue::EncodedValue;

  const BinPoint* GetPoints(uint32_t nFirst, uint32_t nLast) const final;
  const BinPolyline* GetPolyline() const final;
  uint32_t GetNumberOfPoints() const final { return m_nPoints; }
  BinPoint GetFirstPoint() const override { return PointAt(0); }
  BinPoint GetLastPoint() const override { return PointAt(m_nPoints - 1); }

  bool ToKiv(OutputStream* pOut) const final;

 protected:
  // Becomes a line of which no point has been read yet.
  void Reset(uint32_t nPoints) {
    m_nPoints = nPoints;
    m_cache.Clear();
  }
  void Assign(std::vector<BinPoint> vPoints);

  // FromFeature for the encodings that have it: takes over the feature's own line.
  VESK_RESULT_CODE CopyShapeOf(FeatureId id);

  BinPoint PointAt(uint32_t nIndex) const;

 private:
  // Decodes a range that the line has. It must not ask for points through the cache.
  virtual bool ReadPoints(uint32_t nFirst, uint32_t nLast, BinPoint* pOut) const = 0;

  uint32_t m_nPoints = 0;
  mutable PointCache m_cache;
  mutable BinPolyline m_view;
};
