// Finds nothing. It stands in for a geometry that is not known, and for no feature set at all.
#pragma once

#include "engine/iterator/iterator.h"

class IteratorNullQuery final : public IIteratorContainable {
 public:
  static constexpr unsigned kGeometryType = 255;

  IteratorNullQuery() : IIteratorContainable(kGeometryType) {}

  bool NextScanAll(FeatureId&) override { return false; }
  bool NextScan(FeatureId&, bool) override { return false; }
  bool NextContain(const BinPoint&, FeatureId&) override { return false; }

 private:
  void Initialize() override {}
};
