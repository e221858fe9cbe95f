/*
 * Walks the road graph by draining one queue of directed edges: a start puts in its own edges, Run
 * takes them out in order, and VisitJunction judges the roads that follow and queues those of the
 * street. Roles, queued marks and the queue itself live in the reader's memo and persist from one
 * start to the next until Forget, which is why a later start does not repeat work.
 */
#include "street_walk.h"

#include "engine/reader/vesk_reader_impl.h"

StreetWalk::StreetWalk(VeskReader& reader, Judge judge, OnCrossing onCrossing)
    : m_graph(reader.Impl().GetMemo<RoadGraph>()),
      m_progress(reader.Impl().GetMemo<Progress>()),
      m_judge(std::move(judge)),
      m_onCrossing(std::move(onCrossing)) {
  // The memo still holds the states of the walk before this one.
  Forget();
  m_graph.Trim();
}

// To walk backward from a road is to walk forward from its reverse, so one direction of search
// serves both, and what one has seen the other need not look at again.
bool StreetWalk::AheadThenBehind(FeatureId startId) {
  const RoadGraph::Node nStart = m_graph.NodeOf(startId);
  Enqueue({nStart, true});
  if (Run()) return true;
  Enqueue({nStart, false});
  return Run();
}

bool StreetWalk::Outward(FeatureId startId) {
  const RoadGraph::Node nStart = m_graph.NodeOf(startId);
  // With a role already set, the start is neither judged nor queued again when the walk returns to
  // it.
  StateOf(nStart).m_eRole = RoadRole::kUnrelated;
  Enqueue({nStart, true});
  Enqueue({nStart, false});
  return Run();
}

bool StreetWalk::HasFollowed(FeatureId roadId) {
  return StateOf(m_graph.NodeOf(roadId)).m_eRole == RoadRole::kOfStreet;
}

void StreetWalk::Forget() {
  // Resets only the states in use, so the cost follows the length of the walk and not the size of
  // the graph.
  for (const RoadGraph::Node nRoad : m_progress.m_vMet) m_progress.m_vStates[nRoad] = {};
  m_progress.m_vMet.clear();
  m_progress.m_vQueue.clear();
  m_nQueueFront = 0;
}

StreetWalk::RoadState& StreetWalk::StateOf(RoadGraph::Node nRoad) {
  if (nRoad >= m_progress.m_vStates.size()) m_progress.m_vStates.resize(nRoad + 1);
  RoadState& state = m_progress.m_vStates[nRoad];
  if (!state.m_bMet) m_progress.m_vMet.push_back(nRoad);
  state.m_bMet = true;
  return state;
}

void StreetWalk::Enqueue(RoadGraph::Edge edge) {
  bool& bQueued = StateOf(edge.m_nRoad).m_abQueued[edge.m_bForward];
  if (!std::exchange(bQueued, true)) m_progress.m_vQueue.push_back(edge);
}

bool StreetWalk::Run() {
  while (m_nQueueFront < m_progress.m_vQueue.size()) {
    if (VisitJunction(m_progress.m_vQueue[m_nQueueFront++])) return true;
  }
  return false;
}

bool StreetWalk::VisitJunction(RoadGraph::Edge arrival) {
  for (const RoadGraph::Edge next : m_graph.EdgesAfter(arrival)) {
    const FeatureId roadId = m_graph.IdOf(next.m_nRoad);
    RoadRole eRole = StateOf(next.m_nRoad).m_eRole;
    // The state is looked up again after the judge has run, because a call to StateOf may resize
    // the vector and move it.
    if (eRole == RoadRole::kUnjudged) {
      eRole = m_judge(roadId, m_graph.SummaryOf(next.m_nRoad));
      StateOf(next.m_nRoad).m_eRole = eRole;
    }

    if (eRole == RoadRole::kGoal) return true;
    if (eRole == RoadRole::kOfStreet) Enqueue(next);
    if (eRole == RoadRole::kCrossing) m_onCrossing(m_graph.IdOf(arrival), roadId);
  }
  return false;
}
