// The plain values in which VeskHelperEx hands out facts of roads.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/base/feature_id.h"
#include "common/geometry/bin_point.h"
#include "common/route/combined_attrs.h"

// Edges in driving order.
using EdgeChain = std::vector<DirectedEdgeId>;

// Room for the other roads of one junction.
using ConnectedEdges = std::array<DirectedEdgeId, 16>;

// As it stands, that of a road which says nothing of its traffic.
struct RoadTrafficFlow {
  uint8_t m_nDirection = kTwoWayFlow;
  bool m_bThroughTraffic = true;
  bool m_bHov = false;
};

struct SpeedCamera {
  static constexpr int32_t kUnknown = -1;

  BinPoint m_point;
  int32_t m_nAngle = kUnknown;
  int32_t m_nSpeedLimit = kUnknown;
  int32_t m_nSpeedCategory = kUnknown;
};

enum class StreetNameType { kOfficial = 1, kRouteNumber = 2, kAlternate = 3 };

struct NAV_StreetName {
  StreetNameType m_eType = StreetNameType::kOfficial;
  std::string m_strName;
};
