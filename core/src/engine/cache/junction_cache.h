// What a reader has found out about the junctions that it came by last. Compact road shapes store
// a junction's point in only one of its roads, and finding that road means reading them all.
//
// The end of a road is named by the directed edge that leads to it.
#pragma once

#include <cstdint>
#include <vector>

#include "common/base/feature_id.h"
#include "common/geometry/bin_point.h"

// Holds a value for some ends of roads; a new one displaces whatever has its place. It takes no
// memory until it is used.
template <class Value>
class RoadEndTable {
 public:
  // Null when none is held. The value lasts until the next Put.
  const Value* Find(DirectedEdgeId end) const {
    if (m_vEntries.empty() || !end.IsValid()) return nullptr;
    const Entry& entry = m_vEntries[PlaceOf(end)];
    return entry.m_end == end ? &entry.m_value : nullptr;
  }

  void Put(DirectedEdgeId end, const Value& value) {
    m_vEntries.resize(kPlaces);
    m_vEntries[PlaceOf(end)] = {end, value};
  }

  void Clear() { m_vEntries = std::vector<Entry>(); }

 private:
  static constexpr uint32_t kPlaceBits = 12;
  static constexpr uint32_t kPlaces = 1 << kPlaceBits;

  struct Entry {
    DirectedEdgeId m_end;
    Value m_value;
  };

  // Roads that lie together have indexes that lie together, and these never displace each other.
  static uint32_t PlaceOf(DirectedEdgeId end) {
    constexpr uint32_t kGoldenRatio = 0x9E3779B1;
    const uint32_t nSetStart = end.m_id.SetId() * kGoldenRatio >> (32 - kPlaceBits);
    return (nSetStart + end.m_id.Index() * 2 + end.IsForward()) % kPlaces;
  }

  std::vector<Entry> m_vEntries;
};

struct JunctionCache {
  void Clear() {
    m_owners.Clear();
    m_points.Clear();
  }

  RoadEndTable<DirectedEdgeId> m_owners;  // the end that stores the point of the same junction
  RoadEndTable<BinPoint> m_points;        // of the ends that store theirs
};
