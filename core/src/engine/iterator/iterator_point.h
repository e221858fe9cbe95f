// Walks a set of point features. An exact hit lies in the query box, border included, or within
// the query's corridor.
#pragma once

#include "engine/iterator/iterator.h"

class IteratorPoint final : public IIterator {
 public:
  static constexpr unsigned kGeometryType = kGeometryPoint;

  IteratorPoint() : IIterator(kGeometryType) {}

  bool NextScan(FeatureId& id, bool bExact) override;

  // False when the feature has no position.
  bool GetShapePoint(const FeatureId& id, BinPoint& point) const;

 private:
  void Initialize() override;
  bool IsInQueryShape(const BinPoint& point) const;

  int m_nPointKey = kNoAttribute;
};
