// Walks a set of features that are described by a rectangle alone. An exact hit overlaps the query
// box; touching it is not enough.
#pragma once

#include "engine/iterator/iterator.h"

class IteratorBoundingBox final : public IIterator {
 public:
  static constexpr unsigned kGeometryType = kGeometryBoundingBox;

  IteratorBoundingBox() : IIterator(kGeometryType) {}

  bool NextScan(FeatureId& id, bool bExact) override;

  // False when the feature has no rectangle.
  bool GetBinRect(const FeatureId& id, BinRectangle& box) const;

 private:
  void Initialize() override;
  bool MeetsQueryBox(const BinRectangle& box);

  int m_nBoxKey = kNoAttribute;
};
