// A map of random, clustered points that are filed under a few codes, with the plain lists from
// which a test works out what a search must find. Every eighth point lies on an edge of the
// coverage, which may have no width or height. The points are the map's second feature set; the
// first has the same attributes in the other order, and no features.
#pragma once

#include <random>
#include <vector>

#include "support/engine/shape_encodings.h"

namespace test {

class PointMap {
 public:
  static constexpr uint32_t kCodeCount = 12;  // The codes are 1 and up; low ones are common.

  struct Feature {
    FeatureId m_id;
    SpatialKey m_nKey;
    BinPoint m_point;
    std::vector<uint32_t> m_vCodes;
  };

  // The attributes are "ShapePoint", without an index, and "Code".
  PointMap(const SetSpec& description, const AttributeIndexLayout& layout, uint32_t nFeatures);

  const Bytes& File() const { return m_file; }
  const SpatialKeyGenerator& Keys() const { return m_writer.Sets().back().Keys(); }

  // In the order of their ids.
  const std::vector<Feature>& Features() const { return m_vFeatures; }

  // A point of the coverage, and a rectangle of any size around one.
  BinPoint RandomPoint(std::mt19937& random) const;
  BinRectangle RandomBox(std::mt19937& random) const;

 private:
  static constexpr uint32_t kEdgeEvery = 8;

  void MoveOntoEdge(const SpatialKeyGenerator& keys, uint32_t nEdge, BinPoint& point) const;

  BinRectangle m_coverage;
  MapWriter m_writer;
  Bytes m_file;
  std::vector<Feature> m_vFeatures;
};

}  // namespace test
