/*
 * Walks the ring of edges that meet at one end of an edge, going from each to the next through its
 * stored attributes. SetCurrentEdge chooses the end and enters the first edge, and each NextEdge
 * steps on until Step finds no new edge. There is a single position, so starting again drops the
 * walk under way.
 */
#include "network/base_network.h"

#include <algorithm>
#include <utility>

void BaseNetwork::Initialize(VeskReader& reader, SEARCH_DIRECTION eDirection, bool bSameGrade) {
  m_eDirection = eDirection;
  m_bSameGrade = bSameGrade;
  m_bEnded = true;
  const bool bLent = m_pAccess && !m_pOwnAccess;
  // A lent accessor stays in use and the reader is ignored; an owned one is rebuilt for the new
  // reader.
  if (bLent) return;
  m_pOwnAccess = std::make_unique<RouteAttrsAccess>(&reader);
  m_pAccess = m_pOwnAccess.get();
}

void BaseNetwork::SetAttrsAccess(RouteAttrsAccess* pAccess) {
  m_pOwnAccess.reset();
  m_pAccess = pAccess;
}

bool BaseNetwork::SetCurrentEdge(const DirectedEdgeId& edge) {
  m_nVisited = 0;
  m_bCutShort = false;
  // The walk holds edges pointing at the node: with kBackward, a forward edge is entered reversed,
  // so its near end becomes the node.
  m_bEnded = !Visit({edge.m_id, edge.IsForward() == (m_eDirection == kForward)});
  if (m_bEnded) return false;
  if (const RouteAttrsItem* pAttrs = m_bSameGrade ? CurrentAttrs() : nullptr) {
    m_nStartGrade = pAttrs->GetGradeLevel(m_current.IsForward());
  }
  return true;
}

bool BaseNetwork::NextEdge(DirectedEdgeId& edge) {
  while (Step()) {
    if (m_bSameGrade) {
      const RouteAttrsItem* pAttrs = CurrentAttrs();
      // Without attributes the next step ends the walk.
      if (!pAttrs || pAttrs->GetGradeLevel(m_current.IsForward()) != m_nStartGrade) continue;
    }
    // Turned round for kForward, so that the result leaves the node.
    edge = m_eDirection == kForward ? m_current.Reversed() : m_current;
    return true;
  }
  return false;
}

bool BaseNetwork::NextEdge(DirectedEdgeId& edge, const RouteAttrsValue*& pAttrs) {
  // May return false with `edge` already overwritten, when the new edge has no attributes.
  pAttrs = NextEdge(edge) ? CurrentAttrs() : nullptr;
  return pAttrs != nullptr;
}

int BaseNetwork::GetLinks(const NodeId& node, Link* pLinks, long nTime) {
  if (!SetCurrentNode(node, nTime)) return 0;
  int nCount = 0;
  while (NextLink(pLinks[nCount])) ++nCount;
  return nCount;
}

int BaseNetwork::GetLinks(const NodeId& node, Link* pLinks, SEARCH_DIRECTION eDirection,
                          long nTime) {
  // SetCurrentEdge and NextEdge both read the member, so it stays swapped for the whole
  // collection.
  const SEARCH_DIRECTION eOwnDirection = std::exchange(m_eDirection, eDirection);
  const int nCount = GetLinks(node, pLinks, nTime);
  m_eDirection = eOwnDirection;
  return nCount;
}

const RouteAttrsItem* BaseNetwork::CurrentAttrs() const {
  return m_pAccess ? m_pAccess->GetRouteAttrs(m_current.m_id) : nullptr;
}

bool BaseNetwork::Step() {
  if (m_bEnded) return false;
  const RouteAttrsItem* pAttrs = CurrentAttrs();
  // Tells a walk stopped by missing attributes from one whose ring closed.
  m_bCutShort = !pAttrs;
  DirectedEdgeId next;
  m_bEnded = !pAttrs || !pAttrs->GetConnectedDirEdge(next, m_current.IsForward()) || !Visit(next);
  return !m_bEnded;
}

// A sound ring comes back to the start edge; a damaged one may come back to any other.
bool BaseNetwork::Visit(DirectedEdgeId edge) {
  uint64_t* pEnd = m_anVisited + m_nVisited;
  // The start edge takes a place too, leaving at most 255 steps.
  if (!edge.IsValid() || m_nVisited == kMaxLinks ||
      std::find(m_anVisited, pEnd, edge.Ordinal()) != pEnd) {
    return false;
  }
  m_anVisited[m_nVisited++] = edge.Ordinal();
  m_current = edge;
  return true;
}
