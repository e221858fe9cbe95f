#include "street_walk.h"

#include "network/base_network.h"

// To walk backward from a road is to walk forward from its reverse, so one direction of search
// serves both, and what one has seen the other need not look at again.
bool StreetWalk::AheadThenBehind(FeatureId startId) {
  const DirectedEdgeId ahead(startId, 1);
  Enqueue(ahead, m_roads[startId]);
  if (Run()) return true;
  Enqueue(ahead.Reversed(), m_roads[startId]);
  return Run();
}

bool StreetWalk::Outward(FeatureId startId) {
  const DirectedEdgeId ahead(startId, 1);
  RoadState& start = m_roads[startId];
  start.m_eRole = RoadRole::kUnrelated;
  Enqueue(ahead, start);
  Enqueue(ahead.Reversed(), start);
  return Run();
}

bool StreetWalk::HasFollowed(FeatureId roadId) const {
  const auto found = m_roads.find(roadId);
  return found != m_roads.end() && found->second.m_eRole == RoadRole::kOfStreet;
}

void StreetWalk::Forget() {
  m_roads.clear();
  m_vQueue.clear();
  m_nQueueFront = 0;
}

void StreetWalk::Enqueue(DirectedEdgeId edge, RoadState& state) {
  if (!std::exchange(state.m_abQueued[edge.IsForward()], true)) m_vQueue.push_back(edge);
}

bool StreetWalk::Run() {
  while (m_nQueueFront < m_vQueue.size()) {
    if (VisitJunction(m_vQueue[m_nQueueFront++])) return true;
  }
  return false;
}

bool StreetWalk::VisitJunction(DirectedEdgeId arrival) {
  BaseNetwork junction(m_routeAttrs, AbstractNetwork::kForward, /*bSameGrade=*/true);
  junction.SetCurrentEdge(arrival);
  for (DirectedEdgeId next; junction.NextEdge(next);) {
    if (next.m_id == arrival.m_id) continue;
    RoadState& state = m_roads[next.m_id];
    if (state.m_eRole == RoadRole::kUnjudged) state.m_eRole = m_judge(next.m_id);

    if (state.m_eRole == RoadRole::kGoal) return true;
    if (state.m_eRole == RoadRole::kOfStreet) Enqueue(next, state);
    if (state.m_eRole == RoadRole::kCrossing) m_onCrossing(arrival, next.m_id);
  }
  return false;
}
