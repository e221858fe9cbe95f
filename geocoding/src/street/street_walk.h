// A breadth-first walk over the connected roads of one street, which may start from each of them in
// turn. Over all its starts it asks once what a road is, and passes each end of a road once, so the
// work is linear in the length of the street. It lives within one operation of a searcher.
#pragma once

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "common/base/feature_id.h"
#include "network/route_attrs_access.h"

enum class RoadRole : uint8_t {
  kUnjudged,
  kUnrelated,
  kOfStreet,  // the walk goes on over it
  kCrossing,  // each meeting with it is reported
  kGoal,      // the walk is over
};

class StreetWalk {
 public:
  using Judge = std::function<RoadRole(FeatureId roadId)>;
  // The crossing road meets `arrival` at the end to which that edge leads.
  using OnCrossing = std::function<void(DirectedEdgeId arrival, FeatureId crossingId)>;

  StreetWalk(VeskReader& reader, Judge judge, OnCrossing onCrossing = nullptr)
      : m_routeAttrs(&reader), m_judge(std::move(judge)), m_onCrossing(std::move(onCrossing)) {}

  // Both are true when they meet a goal. The start itself is not judged.
  // All that lies ahead of the road, then all that lies behind it.
  bool AheadThenBehind(FeatureId startId);
  // From both ends of the road at once, never to come back to it.
  bool Outward(FeatureId startId);

  // Whether the walk has gone on over a road, and so has seen all that can be reached from it.
  bool HasFollowed(FeatureId roadId) const;
  // Makes all roads unknown again.
  void Forget();

 private:
  struct RoadState {
    RoadRole m_eRole = RoadRole::kUnjudged;
    bool m_abQueued[2] = {};  // by direction
  };

  void Enqueue(DirectedEdgeId edge, RoadState& state);
  bool Run();
  bool VisitJunction(DirectedEdgeId arrival);

  RouteAttrsAccess m_routeAttrs;
  const Judge m_judge;
  const OnCrossing m_onCrossing;
  std::unordered_map<FeatureId, RoadState> m_roads;
  std::vector<DirectedEdgeId> m_vQueue;
  size_t m_nQueueFront = 0;
};
