// Walks around a junction, from one road to the others that meet it there:
//
//   RouteAttrsAccess attrs(&reader);  // one for all the walks of a search
//   BaseNetwork walker(attrs, AbstractNetwork::kForward, /*bSameGrade=*/true);
//   walker.SetCurrentEdge(edge);
//   for (DirectedEdgeId next; walker.NextEdge(next);) Visit(next);
//
// A walk reports no edge twice and always ends, even where the ring of a junction is broken. A
// walker borrows its reader, and is used by the thread that holds it.
#pragma once

#include <memory>

#include "network/abstract_network.h"
#include "network/route_attrs_access.h"

class BaseNetwork : public AbstractNetwork {
 public:
  BaseNetwork() = default;
  // With `bSameGrade`, roads that cross the start edge on another level are passed over.
  BaseNetwork(VeskReader& reader, SEARCH_DIRECTION eDirection, bool bSameGrade) {
    Initialize(reader, eDirection, bSameGrade);
  }
  // With a lent cache. This walker allocates nothing.
  BaseNetwork(RouteAttrsAccess& access, SEARCH_DIRECTION eDirection, bool bSameGrade)
      : m_pAccess(&access), m_eDirection(eDirection), m_bSameGrade(bSameGrade) {}

  // Ends any walk. The walker makes a cache of its own unless it was lent one.
  void Initialize(VeskReader& reader, SEARCH_DIRECTION eDirection, bool bSameGrade);
  // Lends the walker a cache, which must outlast it.
  void SetAttrsAccess(RouteAttrsAccess* pAccess);

  SEARCH_DIRECTION GetSearchDirection() const { return m_eDirection; }
  void ResetConsiderUTurnFlag(bool bConsider) { m_bConsiderUTurn = bConsider; }
  bool IsUTurnConsidered() const { return m_bConsiderUTurn; }

  // Starts a walk. False, and no walk, for an invalid edge.
  bool SetCurrentEdge(const DirectedEdgeId& edge);

  // The next road, directed the way that the search travels it. False when the walk is over.
  bool NextEdge(DirectedEdgeId& edge);
  // The same with the road's attributes, which belong to the cache. A road without any ends the
  // walk.
  bool NextEdge(DirectedEdgeId& edge, const RouteAttrsValue*& pAttrs);
  // Whether the walk has ended at a road whose attributes could not be read.
  bool WasCutShort() const { return m_bCutShort; }

  int GetLinks(const NodeId& node, Link* pLinks, long nTime) override;
  int GetLinks(const NodeId& node, Link* pLinks, SEARCH_DIRECTION eDirection, long nTime) override;
  bool SetCurrentNode(const NodeId& node, long) override { return SetCurrentEdge(node.m_edge); }
  bool NextLink(Link& link) override { return NextNode(link.m_node); }
  bool NextNode(NodeId& node) override { return NextEdge(node.m_edge); }

  // This network knows whole edges only.
  int BuildOrigLink(const DirectedEdgeId&, const double&, Link&, long) override { return 0; }
  int BuildDestLinks(const DirectedEdgeId&, const double&, Link*, long) override { return 0; }

 private:
  const RouteAttrsItem* CurrentAttrs() const;
  bool Step();
  bool Visit(DirectedEdgeId edge);

  std::unique_ptr<RouteAttrsAccess> m_pOwnAccess;
  RouteAttrsAccess* m_pAccess = nullptr;
  SEARCH_DIRECTION m_eDirection = kForward;
  bool m_bSameGrade = false;
  bool m_bConsiderUTurn = false;

  bool m_bEnded = true;
  bool m_bCutShort = false;
  // Its direction byte names the road's end at the junction.
  DirectedEdgeId m_current;
  int m_nStartGrade = 0;
  int m_nVisited = 0;
  uint64_t m_anVisited[kMaxLinks];  // the start edge first; not cleared beyond m_nVisited
};
