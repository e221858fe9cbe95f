// The links from a road to other roads: along the network, and between its levels of shortcuts.
// What is handed out belongs to the value and lasts until it is refilled.
#pragma once

#include "common/attr/attr_value.h"

class AttrDirectedEdge : public AttrValue {
 public:
  static constexpr char kTypeName[] = "directed edge";
  const char* TypeName() const override { return kTypeName; }

  virtual const DirectedEdgeId* GetDirectedEdgeId() const = 0;
};

// The edges that a shortcut stands for, one level down.
class AttrDownLinks : public AttrValue {
 public:
  static constexpr char kTypeName[] = "down links";
  const char* TypeName() const override { return kTypeName; }

  // The count, and the first edge or null.
  virtual uint32_t GetDownLinks(const DirectedEdgeId** ppEdges) const = 0;
  virtual uint32_t GetEdgeCount() const = 0;
};

// The shortcut that covers an edge, one level up.
class AttrUpLink : public AttrValue {
 public:
  static constexpr char kTypeName[] = "up links";
  const char* TypeName() const override { return kTypeName; }

  virtual FeatureId GetEdgeId() const = 0;
  virtual uint8_t GetStatus() const = 0;
};
