// Finds the way between the levels of the road network. Roads are level 1; a shortcut of the levels
// 2 to 5 stands for a chain of edges one level down that agree in class, flow and traffic.
//
// Most functions come in two forms. One reads route attributes straight from the reader, the other
// through a cache of that reader, which knows only the restrictions that block. Where they differ
// otherwise, a comment says so. An edge without route attributes is part of no chain.
//
// The class keeps no state. Reader, cache and walkers belong to the calling thread.
#pragma once

#include <cstdint>
#include <vector>

#include "common/attr/road/attr_sc_expand.h"
#include "engine/file/feat_type.h"
#include "utility/route/road_records.h"

class BaseNetwork;
class RouteAttrsAccess;

class ShortcutCommon {
 public:
  static constexpr int kBaseLevel = 1;
  static constexpr int kTopLevel = 5;

  // -1 for a feature that is neither a road nor a shortcut.
  static int GetFeatureScLevel(FeatureId id, const FeatType& type, VeskReader* pReader);
  static int GetFeatureScLevel(FeatureId id, VeskReader* pReader);

  // ---- Chains ----

  // Whether the edge matters on that level.
  static bool IsShortcutCandidate(FeatureId id, int nLevel, VeskReader* pReader);
  static bool IsShortcutCandidate(FeatureId id, int nLevel, VeskReader* pReader,
                                  RouteAttrsAccess& cache);

  // Whether they agree on through traffic and on high-occupancy vehicles.
  static bool IsSameTrafficCondition(DirectedEdgeId a, DirectedEdgeId b, VeskReader* pReader);
  static bool IsSameTrafficCondition(DirectedEdgeId a, DirectedEdgeId b, RouteAttrsAccess& cache);

  // Whether they share a restriction at the ends that they lead to; with `bBothWays`, or on the way
  // back.
  static bool IsTurnRestriction(DirectedEdgeId from, DirectedEdgeId to, bool bBothWays,
                                VeskReader* pReader);
  static bool IsTurnRestriction(DirectedEdgeId from, DirectedEdgeId to, bool bBothWays,
                                VeskReader* pReader, RouteAttrsAccess& cache);

  // Moves `edge` on, in the walker's direction, to the only candidate at its junction, provided
  // that one continues the chain. Only the form without a cache stops before a road of type 9.
  static bool GetFcScNextDE(DirectedEdgeId& edge, BaseNetwork& walker, int nClass, int nFlow,
                            int nLevel, VeskReader* pReader, bool bIgnoreRestrictions);
  static bool GetFcScNextDE(DirectedEdgeId& edge, BaseNetwork& walker, int nClass, int nFlow,
                            int nLevel, VeskReader* pReader, RouteAttrsAccess& cache,
                            bool bIgnoreRestrictions);

  // Appends the chain from `start` on. An `nMaxEdges` other than 0 limits the list, and makes the
  // trace ignore restrictions. Only the form without a cache stops before a road inside an
  // intersection. A circle is cut and logged. Always true.
  static bool TraceFcShortcutForward(DirectedEdgeId start, BaseNetwork& walker, EdgeChain& vEdges,
                                     int nClass, int nFlow, int nLevel, VeskReader* pReader,
                                     uint32_t nMaxEdges);
  static bool TraceFcShortcutForward(DirectedEdgeId start, BaseNetwork& walker, EdgeChain& vEdges,
                                     int nClass, int nFlow, int nLevel, VeskReader* pReader,
                                     RouteAttrsAccess& cache, uint32_t nMaxEdges);

  // Puts the chain that leads up to `start` at the front, given a backward walker. Always true.
  static bool TraceFcShortcutBackward(DirectedEdgeId start, BaseNetwork& walker, EdgeChain& vEdges,
                                      int nClass, int nFlow, int nLevel, VeskReader* pReader);
  static bool TraceFcShortcutBackward(DirectedEdgeId start, BaseNetwork& walker, EdgeChain& vEdges,
                                      int nClass, int nFlow, int nLevel, VeskReader* pReader,
                                      RouteAttrsAccess& cache);

  // ---- Between the levels. These replace their lists. ----

  // The edges one level down. The chain has the class of its first edge or, with a cache, that of
  // the shortcut.
  static bool ExpandFcShortcut(DirectedEdgeId shortcut, EdgeChain& vEdges, BaseNetwork& walker,
                               VeskReader* pReader, bool bUseDownLinkCount);
  static bool ExpandFcShortcut(DirectedEdgeId shortcut, EdgeChain& vEdges, BaseNetwork& walker,
                               VeskReader* pReader, RouteAttrsAccess& cache,
                               bool bUseDownLinkCount);

  // The roads, level by level. Down-link counts are used whatever the flag says. False also when an
  // edge comes up twice, as only in a damaged map.
  static bool ExpandFcShortcutToBaseEdge(DirectedEdgeId shortcut, EdgeChain& vEdges,
                                         BaseNetwork& walker, VeskReader* pReader,
                                         RouteAttrsAccess& cache, bool bUseDownLinkCount);
  // The roads that are stored with the shortcut; false when there are none.
  static bool ExpandFcShortcutToBaseEdge(DirectedEdgeId shortcut, EdgeChain& vEdges,
                                         VeskReader* pReader);
  // The streets that are stored with it, in driving order, and their number.
  static int GetShortcutSummary(DirectedEdgeId shortcut, VeskReader* pReader,
                                std::vector<BaseEdgeSummary>& vSummaries);

  // The shortcut above an edge, which only an end of its chain names. `vEdges` receives that chain.
  static bool GetUplink(DirectedEdgeId edge, DirectedEdgeId& upLink, EdgeChain& vEdges,
                        BaseNetwork& forward, BaseNetwork& backward, RouteAttrsAccess& cache,
                        VeskReader* pReader);

  // ---- The classes of connection roads, from the attributes that route records are built of ----

  static bool IsConnectionRoad(int nSubRoadType);
  // The lowest or the highest class at the junction that an edge leads to, but at least `nClass`.
  static int GetMinConnectRoadFc(DirectedEdgeId edge, int nClass, VeskReader* pReader);
  static int GetMaxConnectRoadFc(DirectedEdgeId edge, int nClass, VeskReader* pReader);
  // A connection road rises to the lowest class of the roads that it connects. -1 without a class.
  static int GetPromoteFc(FeatureId id, VeskReader* pReader);

  // ---- Diagnostics ----

  // Reads the shapes, and compares nothing. Always true.
  static bool VerifyShortcutShapePoints(const EdgeChain& vEdges, const FeatType& type,
                                        VeskReader* pReader);
  // A line on standard output.
  static void LogWarnDirectedEdge(DirectedEdgeId edge, const char* szText, VeskReader* pReader);
};
