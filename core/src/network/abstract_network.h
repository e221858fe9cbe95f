// A road network as a route planner sees it: nodes, and the links that leave them.
#pragma once

#include <cstdint>

#include "common/base/feature_id.h"

// A node is named by an edge that leads to it.
struct NodeId {
  DirectedEdgeId m_edge;
};

struct Link {
  uint32_t m_nCost = 0;  // the planner's own
  NodeId m_node;
};

class AbstractNetwork {
 public:
  enum SEARCH_DIRECTION {
    kForward = 0,   // to the edges that lead on from an edge's far end
    kBackward = 1,  // to the edges that lead into its near end
  };

  // No node has more links. Arrays of links need this much room.
  static constexpr int kMaxLinks = 256;

  virtual ~AbstractNetwork() = default;

  // Both fill `pLinks` and give the number of links.
  virtual int GetLinks(const NodeId& node, Link* pLinks, long nTime) = 0;
  virtual int GetLinks(const NodeId& node, Link* pLinks, SEARCH_DIRECTION eDirection,
                       long nTime) = 0;

  // The same one by one.
  virtual bool SetCurrentNode(const NodeId& node, long nTime) = 0;
  virtual bool NextLink(Link& link) = 0;
  virtual bool NextNode(NodeId& node) = 0;

  // The links by which a route leaves its origin and reaches its destination, which lie part of the
  // way along an edge. Both give the number of links made.
  virtual int BuildOrigLink(const DirectedEdgeId& edge, const double& dPosition, Link& link,
                            long nTime) = 0;
  virtual int BuildDestLinks(const DirectedEdgeId& edge, const double& dPosition, Link* pLinks,
                             long nTime) = 0;
};
