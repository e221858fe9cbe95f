// Writers for the compressed geometry encodings. Each takes all the shapes of a feature set, and
// gives its common data and their records in the same order. They throw std::invalid_argument for
// what they cannot code.
//
//   std::vector<RoadShape> vRoads = {{&set, nFeature, vPoints, nLength, {nextAtFirst,
//   nextAtLast}}}; EncodedShapes shapes = EncodePolylinesV5(set, vRoads);
//   set.Attribute(nShape).m_commonData = shapes.m_commonData;
//   set.Put(nFeature, nShape, shapes.m_vRecords[0]);
#pragma once

#include <array>
#include <utility>
#include <vector>

#include "support/plugin/shape_writers.h"

namespace test {

// A road with the length and the links that its route attributes will give once decoded.
struct RoadShape {
  FeatureId Id() const { return m_pSet->Id(m_nFeature); }

  const SetWriter* m_pSet = nullptr;
  uint32_t m_nFeature = 0;
  Points m_vPoints;
  uint32_t m_nLength = 0;
  // The next road round the junction at the first and at the last point; invalid at a dead end.
  std::array<DirectedEdgeId, 2> m_aNext = {};
};

// Links the ends that lie on the same point.
void LinkRoads(std::vector<RoadShape>& vRoads);

// `vRoads` also holds the roads of other sets to which links lead; they get no record. A junction's
// point is stored in its shortest road.
//
// For V5 all coordinates are multiples of 10, a road starts in its feature's cell, and its length
// is at least the distance between its ends in steps of 10 units of latitude, as metres are.
EncodedShapes EncodePolylinesV5(const SetWriter& set, const std::vector<RoadShape>& vRoads);
EncodedShapes EncodePolylinesV2(const SetWriter& set, const std::vector<RoadShape>& vRoads);

EncodedShapes EncodePolylinesV3(const std::vector<Points>& vLines);
EncodedShapes EncodePolygonsV4(const std::vector<Rings>& vAreas);

// Each piece comes with its reference id. Its cell only tells the side of the 180th meridian.
EncodedShapes EncodePartialPolygonsV2(const std::vector<std::pair<uint32_t, AreaPiece>>& vPieces);

}  // namespace test
