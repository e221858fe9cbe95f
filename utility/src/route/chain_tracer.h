// Follows the chains of edges that shortcuts stand for: the one implementation behind both forms of
// the functions of ShortcutCommon. It borrows what it is given.
#pragma once

#include <cstdint>
#include <optional>

#include "utility/route/road_records.h"

class BaseNetwork;
class RouteAttrsAccess;
class RouteAttrsValue;
class VeskReader;

// What all edges of a chain have in common.
struct ChainKind {
  int m_nClass;
  int m_nFlow;   // forward being the direction of the chain
  int m_nLevel;  // of the shortcut
};

class ChainTracer {
 public:
  explicit ChainTracer(VeskReader* pReader, RouteAttrsAccess* pCache = nullptr)
      : m_pReader(pReader), m_pCache(pCache) {}

  bool IsCandidate(FeatureId id, int nLevel) const;
  bool IsSameTraffic(FeatureId a, FeatureId b) const;
  bool IsRestricted(DirectedEdgeId from, DirectedEdgeId to, bool bBothWays) const;

  bool Advance(DirectedEdgeId& edge, BaseNetwork& walker, ChainKind kind,
               bool bIgnoreRestrictions) const;
  void TraceForward(DirectedEdgeId start, BaseNetwork& walker, EdgeChain& vEdges, ChainKind kind,
                    uint32_t nMaxEdges) const;
  void TraceBackward(DirectedEdgeId start, BaseNetwork& walker, EdgeChain& vEdges,
                     ChainKind kind) const;

  // The chain below a shortcut, in the shortcut's forward direction.
  bool TraceBelow(FeatureId shortcut, BaseNetwork& walker, EdgeChain& vEdges,
                  bool bUseDownLinkCount) const;

 private:
  // Null without any. They last only until the next call.
  const RouteAttrsValue* Attrs(FeatureId id) const;

  bool IsInIntersection(FeatureId id) const;
  bool ShareRestriction(DirectedEdgeId from, DirectedEdgeId to) const;
  bool IsOfKind(DirectedEdgeId edge, ChainKind kind) const;
  std::optional<DirectedEdgeId> OnlyCandidate(DirectedEdgeId edge, BaseNetwork& walker,
                                              int nLevel) const;
  void LogCircle(DirectedEdgeId edge) const;

  VeskReader* m_pReader;
  RouteAttrsAccess* m_pCache;
};
