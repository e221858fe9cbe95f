// The roads that a reader's searches have walked over: how they are named, which house numbers they
// span and which roads they meet. Each is read from the map when it is first asked for; what could
// not be read is tried again. The graph belongs to one reader.
#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "common/base/feature_id.h"
#include "engine/reader/reader_memo.h"
#include "network/route_attrs_access.h"
#include "street_data.h"

struct RoadName {
  std::string m_strText;
  std::string m_strNormal;
};

// Enough of a road's address to tell whether the whole is worth reading.
struct RoadSummary {
  bool HasName(std::string_view strName) const;
  bool HasNameInAnyCase(std::string_view strName) const;

  // Kind by kind, without the empty ones. Shared by the roads that are named alike.
  ItemList<RoadName> m_names;
  // Of the leading numbers at the ends of its ranges.
  int m_nLowestNumber = std::numeric_limits<int>::max();
  int m_nHighestNumber = std::numeric_limits<int>::min();
};

class RoadGraph final : public ReaderMemo {
 public:
  // A road's place in the graph. They count up from 0 and hold until the next Trim.
  using Node = uint32_t;

  struct Edge {
    Node m_nRoad : 31;
    Node m_bForward : 1;
  };

  explicit RoadGraph(VeskReader& reader);

  // Forgets everything once the graph has outgrown its bound. To be called between searches.
  void Trim();

  Node NodeOf(FeatureId roadId);
  FeatureId IdOf(Node nRoad) const { return m_vRoads[nRoad].m_id; }
  DirectedEdgeId IdOf(Edge edge) const { return {IdOf(edge.m_nRoad), edge.m_bForward != 0}; }

  // Empty for a road without an address.
  RoadSummary SummaryOf(Node nRoad);

  // The ways on over other roads from the junction to which an edge leads, on the same level. The
  // list lasts until the next is asked for.
  ItemList<Edge> EdgesAfter(Edge arrival);

 private:
  struct Junction {
    uint32_t m_nFirstEdge = 0;
    uint16_t m_nEdgeCount = 0;
    bool m_bKnown = false;
  };

  struct Road {
    FeatureId m_id;
    bool m_bSummarized = false;
    RoadSummary m_summary;
    Junction m_aJunctions[2];  // by direction
  };

  Node& SlotOf(FeatureId roadId);
  void GrowSlots();
  void Summarize(Road& road);
  ItemList<RoadName> ShareNames(const std::string& strNames);
  Junction ReadJunction(DirectedEdgeId arrival);

  const StreetData m_data;
  RouteAttrsAccess m_routeAttrs;
  // The nodes by the hashes of their ids. A power of two, and at most half of them taken.
  std::vector<Node> m_vSlots;
  std::vector<Road> m_vRoads;
  std::vector<Edge> m_vEdges;
  // By the names in a row, each ended by a null character.
  std::unordered_map<std::string, std::vector<RoadName>> m_names;
  size_t m_nNameBytes = 0;
};
