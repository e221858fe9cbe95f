// Answers the getters of route attributes by feature id, for roads and shortcuts alike. A feature
// without route attributes gives zero or false, and the unset point.
//
// It remembers nothing between calls, so the one instance serves all readers and threads. For many
// questions about the same edges there is a cache, RouteAttrsAccess.
#pragma once

#include <cstdint>

#include "common/attr/road/route_attrs_value.h"

class RouteAttrAccess {
 public:
  static const RouteAttrAccess& Instance();

  // The reader's own value, which lasts only until it reads the next route attributes; or null.
  const RouteAttrsValue* GetRouteAttrs(FeatureId id, VeskReader* pReader) const;

  uint32_t GetLength(FeatureId id, VeskReader* pReader) const {
    return Ask(id, pReader, &RouteAttrsValue::GetLength);
  }
  uint32_t GetTunnelLength(FeatureId id, VeskReader* pReader) const {
    return Ask(id, pReader, &RouteAttrsValue::GetTunnelLength);
  }
  uint32_t GetBridgeLength(FeatureId id, VeskReader* pReader) const {
    return Ask(id, pReader, &RouteAttrsValue::GetBridgeLength);
  }
  uint32_t GetHighwayLength(FeatureId id, VeskReader* pReader) const {
    return Ask(id, pReader, &RouteAttrsValue::GetHighwayLength);
  }
  uint32_t GetDownLinkCount(FeatureId id, VeskReader* pReader) const {
    return Ask(id, pReader, &RouteAttrsValue::GetDownLinkCount);
  }
  int GetSpeed(FeatureId id, VeskReader* pReader) const {
    return Ask(id, pReader, &RouteAttrsValue::GetSpeed);
  }
  int GetSpeedCategory(FeatureId id, VeskReader* pReader) const {
    return Ask(id, pReader, &RouteAttrsValue::GetSpeedCategory);
  }
  int GetFunctionClass(FeatureId id, VeskReader* pReader) const {
    return Ask(id, pReader, &RouteAttrsValue::GetFunctionClass);
  }
  int GetRoadType(FeatureId id, VeskReader* pReader) const {
    return Ask(id, pReader, &RouteAttrsValue::GetRoadType);
  }
  int GetSubRoadType(FeatureId id, VeskReader* pReader) const {
    return Ask(id, pReader, &RouteAttrsValue::GetSubRoadType);
  }
  int GetDriveSideFlag(FeatureId id, VeskReader* pReader) const {
    return Ask(id, pReader, &RouteAttrsValue::GetDriveSideFlag);
  }
  int GetTrafficDirectionFlow(FeatureId id, VeskReader* pReader) const {
    return Ask(id, pReader, &RouteAttrsValue::GetTrafficDirectionFlow);
  }
  bool IsUnpavedRoad(FeatureId id, VeskReader* pReader) const {
    return Ask(id, pReader, &RouteAttrsValue::IsUnpavedRoad);
  }
  bool IsHov(FeatureId id, VeskReader* pReader) const {
    return Ask(id, pReader, &RouteAttrsValue::IsHov);
  }
  bool IsFerry(FeatureId id, VeskReader* pReader) const {
    return Ask(id, pReader, &RouteAttrsValue::IsFerry);
  }
  bool IsToll(FeatureId id, VeskReader* pReader) const {
    return Ask(id, pReader, &RouteAttrsValue::IsToll);
  }
  bool IsThroughTraffic(FeatureId id, VeskReader* pReader) const {
    return Ask(id, pReader, &RouteAttrsValue::IsThroughTraffic);
  }
  bool IsTrafficDirectionFlowOpen(FeatureId id, VeskReader* pReader, bool bForward) const {
    return Ask(id, pReader, &RouteAttrsValue::IsTrafficDirectionFlowOpen, bForward);
  }
  int GetTurnCost(FeatureId id, VeskReader* pReader, bool bEnd) const {
    return Ask(id, pReader, &RouteAttrsValue::GetTurnCost, bEnd);
  }
  int GetGradeLevel(FeatureId id, VeskReader* pReader, bool bEnd) const {
    return Ask(id, pReader, &RouteAttrsValue::GetGradeLevel, bEnd);
  }
  bool GetConnectedDirEdge(FeatureId id, VeskReader* pReader, DirectedEdgeId& edge,
                           bool bEnd) const {
    return Ask(id, pReader, &RouteAttrsValue::GetConnectedDirEdge, edge, bEnd);
  }
  bool GetDownLink(FeatureId id, VeskReader* pReader, DirectedEdgeId& edge) const {
    return Ask(id, pReader, &RouteAttrsValue::GetDownLink, edge);
  }
  bool GetUpLink(FeatureId id, VeskReader* pReader, DirectedEdgeId& edge, bool bForward) const;
  void GetEndPoint(FeatureId id, VeskReader* pReader, bool bEnd, BinPoint& point) const;
  // Whatever the time. They last as long as the value of GetRouteAttrs.
  uint32_t GetRestrictions(FeatureId id, VeskReader* pReader, const Restriction** ppFirst,
                           bool bEnd) const;

  int GetPriority(FeatureId id, VeskReader* pReader) const {
    return GetFunctionClass(id, pReader) - 1;
  }
  // Forward is the edge's own direction.
  int GetTrafficDirectionFlow(DirectedEdgeId edge, VeskReader* pReader) const;
  // 1 to 4 for the levels of shortcuts, else 0.
  int GetShortcutLevel(FeatureId id, VeskReader* pReader) const;

  // Route attributes have no exchange form, so these write nothing.
  void GenerateKivFormate(FeatureId, VeskReader*) const {}
  void GenerateDirectEdgeIDKivFormate(FeatureId, VeskReader*) const {}
  void GenerateCTKivFormate(FeatureId, VeskReader*) const {}

 private:
  RouteAttrAccess() = default;

  template <class Result, class Attr, class... Params, class... Args>
  Result Ask(FeatureId id, VeskReader* pReader, Result (Attr::*get)(Params...) const,
             Args&... args) const {
    const Attr* pValue = GetRouteAttrs(id, pReader);
    return pValue ? (pValue->*get)(args...) : Result{};
  }
};
