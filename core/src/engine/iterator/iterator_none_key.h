// Walks a set whose features have no place: they can all be listed, but no shape finds any.
#pragma once

#include "engine/file/feat_set_item.h"
#include "engine/iterator/iterator.h"

class IteratorNoneKey final : public IIterator {
 public:
  static constexpr unsigned kGeometryType = kStoredGeometryNone;

  IteratorNoneKey() : IIterator(kGeometryType) {}

  bool NextScan(FeatureId&, bool) override { return false; }

 private:
  void Initialize() override {}
};
