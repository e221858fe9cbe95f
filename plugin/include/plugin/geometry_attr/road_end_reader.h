// Reads the end points of roads in the encoding PolylineV5, where a junction's point is stored in
// the shortest road that meets there.
//
// It belongs to one value. What it finds out about junctions is kept by the reader.
#pragma once

#include <vector>

#include "common/geometry/bin_point.h"
#include "plugin/geometry_attr/road_records.h"

class PolylineV5Impl;

class RoadEndReader {
 public:
  explicit RoadEndReader(VeskReader* pReader) : m_pReader(pReader) {}

  // Each reads an offset at the cursor. Without a result it gives the unset point and fails the
  // cursor.
  BinPoint ReadFirstPoint(BitCursor& in, FeatureId road);
  BinPoint ReadLastPoint(BitCursor& in, FeatureId road, BinPoint first);

  // The point that a directed edge leads to; unset when its junction does not store one.
  BinPoint FindJunctionPoint(DirectedEdgeId end);

 private:
  DirectedEdgeId FeatureHasEndPoint(DirectedEdgeId start);
  BinPoint ReadStoredEnd(DirectedEdgeId end, BinPoint first, bool& bNeedsFirst);

  VeskReader* m_pReader;
  RoadRecords<PolylineV5Impl> m_roads;
  std::vector<DirectedEdgeId> m_vRing;
  std::vector<DirectedEdgeId> m_vWaiting;
};
