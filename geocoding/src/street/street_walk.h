// A breadth-first walk over the connected roads of one street, which may start from each of them in
// turn. Over all its starts it asks once what a road is, and passes each end of a road once, so the
// work is linear in the length of the street. It lives within one operation of a searcher, and a
// reader has one at a time.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "common/base/feature_id.h"
#include "road_graph.h"

enum class RoadRole : uint8_t {
  kUnjudged,
  kUnrelated,
  kOfStreet,  // the walk goes on over it
  kCrossing,  // each meeting with it is reported
  kGoal,      // the walk is over
};

class StreetWalk {
 public:
  using Judge = std::function<RoadRole(FeatureId roadId, const RoadSummary& summary)>;
  // The crossing road meets `arrival` at the end to which that edge leads.
  using OnCrossing = std::function<void(DirectedEdgeId arrival, FeatureId crossingId)>;

  StreetWalk(VeskReader& reader, Judge judge, OnCrossing onCrossing = nullptr);

  // Both are true when they meet a goal. The start itself is not judged.
  // All that lies ahead of the road, then all that lies behind it.
  bool AheadThenBehind(FeatureId startId);
  // From both ends of the road at once, never to come back to it.
  bool Outward(FeatureId startId);

  // Whether the walk has gone on over a road, and so has seen all that can be reached from it.
  bool HasFollowed(FeatureId roadId);
  // Makes all roads unknown again.
  void Forget();

  RoadSummary SummaryOf(FeatureId roadId) { return m_graph.SummaryOf(m_graph.NodeOf(roadId)); }

 private:
  struct RoadState {
    RoadRole m_eRole = RoadRole::kUnjudged;
    bool m_abQueued[2] = {};  // by direction
    bool m_bMet = false;
  };

  // Kept by the reader for the next walk, so that none allocates.
  struct Progress final : ReaderMemo {
    explicit Progress(VeskReader&) {}

    std::vector<RoadState> m_vStates;     // by node
    std::vector<RoadGraph::Node> m_vMet;  // those whose states are in use
    std::vector<RoadGraph::Edge> m_vQueue;
  };

  // Lasts until the next call.
  RoadState& StateOf(RoadGraph::Node nRoad);
  void Enqueue(RoadGraph::Edge edge);
  bool Run();
  bool VisitJunction(RoadGraph::Edge arrival);

  RoadGraph& m_graph;
  Progress& m_progress;
  const Judge m_judge;
  const OnCrossing m_onCrossing;
  size_t m_nQueueFront = 0;
};
