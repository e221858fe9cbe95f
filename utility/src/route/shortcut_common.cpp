#include "utility/route/shortcut_common.h"

#include <algorithm>
#include <cstdio>
#include <unordered_set>

#include "chain_tracer.h"
#include "network/route_attrs_access.h"
#include "road_attribute.h"
#include "utility/route/vesk_helper_ex.h"

namespace {

constexpr const char* kTypesByLevel[] = {KivSymbol::RECORD_TYPE_ROAD, KivSymbol::RECORD_TYPE_SC_2,
                                         KivSymbol::RECORD_TYPE_SC_3, KivSymbol::RECORD_TYPE_SC_4,
                                         KivSymbol::RECORD_TYPE_SC_5};

constexpr int kFirstConnectionSubType = 3;
constexpr int kLastConnectionSubType = 5;

// Turns the chain below a shortcut the way that the shortcut is taken.
void Orient(EdgeChain& vEdges, DirectedEdgeId shortcut) {
  if (shortcut.IsForward()) return;
  std::reverse(vEdges.begin(), vEdges.end());
  for (DirectedEdgeId& edge : vEdges) edge = edge.Reversed();
}

bool Expand(const ChainTracer& tracer, DirectedEdgeId shortcut, EdgeChain& vEdges,
            BaseNetwork& walker, bool bUseDownLinkCount) {
  const bool bFound = tracer.TraceBelow(shortcut.m_id, walker, vEdges, bUseDownLinkCount);
  Orient(vEdges, shortcut);
  return bFound;
}

// The classes of the other roads at the junction that an edge leads to, lowest first.
template <class GetClass>
std::vector<int> ConnectedClasses(DirectedEdgeId edge, VeskReader* pReader, GetClass getClass) {
  const FeatType type = VeskHelperEx::GetFeatType(edge.m_id, pReader);
  ConnectedEdges aEdges;
  std::vector<int> vClasses(VeskHelperEx::GetConnectedEdges(edge, aEdges, pReader));
  for (size_t i = 0; i < vClasses.size(); ++i) {
    vClasses[i] = getClass(aEdges[i].m_id, type, pReader);
  }
  std::sort(vClasses.begin(), vClasses.end());
  return vClasses;
}

}  // namespace

int ShortcutCommon::GetFeatureScLevel(FeatureId, const FeatType& type, VeskReader*) {
  for (int nLevel = kBaseLevel; nLevel <= kTopLevel; ++nLevel) {
    if (type == kTypesByLevel[nLevel - kBaseLevel]) return nLevel;
  }
  return -1;
}

int ShortcutCommon::GetFeatureScLevel(FeatureId id, VeskReader* pReader) {
  return GetFeatureScLevel(id, VeskHelperEx::GetFeatType(id, pReader), pReader);
}

bool ShortcutCommon::IsShortcutCandidate(FeatureId id, int nLevel, VeskReader* pReader) {
  return ChainTracer(pReader).IsCandidate(id, nLevel);
}

bool ShortcutCommon::IsShortcutCandidate(FeatureId id, int nLevel, VeskReader* pReader,
                                         RouteAttrsAccess& cache) {
  return ChainTracer(pReader, &cache).IsCandidate(id, nLevel);
}

bool ShortcutCommon::IsSameTrafficCondition(DirectedEdgeId a, DirectedEdgeId b,
                                            VeskReader* pReader) {
  return ChainTracer(pReader).IsSameTraffic(a.m_id, b.m_id);
}

bool ShortcutCommon::IsSameTrafficCondition(DirectedEdgeId a, DirectedEdgeId b,
                                            RouteAttrsAccess& cache) {
  return ChainTracer(nullptr, &cache).IsSameTraffic(a.m_id, b.m_id);
}

bool ShortcutCommon::IsTurnRestriction(DirectedEdgeId from, DirectedEdgeId to, bool bBothWays,
                                       VeskReader* pReader) {
  return ChainTracer(pReader).IsRestricted(from, to, bBothWays);
}

bool ShortcutCommon::IsTurnRestriction(DirectedEdgeId from, DirectedEdgeId to, bool bBothWays,
                                       VeskReader* pReader, RouteAttrsAccess& cache) {
  return ChainTracer(pReader, &cache).IsRestricted(from, to, bBothWays);
}

bool ShortcutCommon::GetFcScNextDE(DirectedEdgeId& edge, BaseNetwork& walker, int nClass, int nFlow,
                                   int nLevel, VeskReader* pReader, bool bIgnoreRestrictions) {
  return ChainTracer(pReader).Advance(edge, walker, {nClass, nFlow, nLevel}, bIgnoreRestrictions);
}

bool ShortcutCommon::GetFcScNextDE(DirectedEdgeId& edge, BaseNetwork& walker, int nClass, int nFlow,
                                   int nLevel, VeskReader* pReader, RouteAttrsAccess& cache,
                                   bool bIgnoreRestrictions) {
  return ChainTracer(pReader, &cache)
      .Advance(edge, walker, {nClass, nFlow, nLevel}, bIgnoreRestrictions);
}

bool ShortcutCommon::TraceFcShortcutForward(DirectedEdgeId start, BaseNetwork& walker,
                                            EdgeChain& vEdges, int nClass, int nFlow, int nLevel,
                                            VeskReader* pReader, uint32_t nMaxEdges) {
  ChainTracer(pReader).TraceForward(start, walker, vEdges, {nClass, nFlow, nLevel}, nMaxEdges);
  return true;
}

bool ShortcutCommon::TraceFcShortcutForward(DirectedEdgeId start, BaseNetwork& walker,
                                            EdgeChain& vEdges, int nClass, int nFlow, int nLevel,
                                            VeskReader* pReader, RouteAttrsAccess& cache,
                                            uint32_t nMaxEdges) {
  ChainTracer(pReader, &cache)
      .TraceForward(start, walker, vEdges, {nClass, nFlow, nLevel}, nMaxEdges);
  return true;
}

bool ShortcutCommon::TraceFcShortcutBackward(DirectedEdgeId start, BaseNetwork& walker,
                                             EdgeChain& vEdges, int nClass, int nFlow, int nLevel,
                                             VeskReader* pReader) {
  ChainTracer(pReader).TraceBackward(start, walker, vEdges, {nClass, nFlow, nLevel});
  return true;
}

bool ShortcutCommon::TraceFcShortcutBackward(DirectedEdgeId start, BaseNetwork& walker,
                                             EdgeChain& vEdges, int nClass, int nFlow, int nLevel,
                                             VeskReader* pReader, RouteAttrsAccess& cache) {
  ChainTracer(pReader, &cache).TraceBackward(start, walker, vEdges, {nClass, nFlow, nLevel});
  return true;
}

bool ShortcutCommon::ExpandFcShortcut(DirectedEdgeId shortcut, EdgeChain& vEdges,
                                      BaseNetwork& walker, VeskReader* pReader,
                                      bool bUseDownLinkCount) {
  return Expand(ChainTracer(pReader), shortcut, vEdges, walker, bUseDownLinkCount);
}

bool ShortcutCommon::ExpandFcShortcut(DirectedEdgeId shortcut, EdgeChain& vEdges,
                                      BaseNetwork& walker, VeskReader* pReader,
                                      RouteAttrsAccess& cache, bool bUseDownLinkCount) {
  return Expand(ChainTracer(pReader, &cache), shortcut, vEdges, walker, bUseDownLinkCount);
}

bool ShortcutCommon::ExpandFcShortcutToBaseEdge(DirectedEdgeId shortcut, EdgeChain& vEdges,
                                                BaseNetwork& walker, VeskReader* pReader,
                                                RouteAttrsAccess& cache, bool) {
  vEdges.clear();
  if (!VeskHelperEx::IsShortcut(shortcut.m_id, pReader)) return false;
  std::unordered_set<DirectedEdgeId> seen;
  EdgeChain vPending = {shortcut};  // the next one last
  EdgeChain vBelow;
  while (!vPending.empty()) {
    const DirectedEdgeId edge = vPending.back();
    vPending.pop_back();
    if (!seen.insert(edge).second) return false;
    if (!VeskHelperEx::IsShortcut(edge.m_id, pReader)) {
      vEdges.push_back(edge);
      continue;
    }
    if (!ExpandFcShortcut(edge, vBelow, walker, pReader, cache, true)) return false;
    vPending.insert(vPending.end(), vBelow.rbegin(), vBelow.rend());
  }
  return true;
}

bool ShortcutCommon::ExpandFcShortcutToBaseEdge(DirectedEdgeId shortcut, EdgeChain& vEdges,
                                                VeskReader* pReader) {
  vEdges.clear();
  AppendListOf(shortcut.m_id, VeskHelperEx::GetFeatType(shortcut.m_id, pReader), pReader,
               KivSymbol::ATTRNAME_SC_EXPAND, &AttrScExpand::GetExpandShortcuts, vEdges);
  Orient(vEdges, shortcut);
  return !vEdges.empty();
}

int ShortcutCommon::GetShortcutSummary(DirectedEdgeId shortcut, VeskReader* pReader,
                                       std::vector<BaseEdgeSummary>& vSummaries) {
  vSummaries.clear();
  const int nCount =
      AppendListOf(shortcut.m_id, VeskHelperEx::GetFeatType(shortcut.m_id, pReader), pReader,
                   KivSymbol::ATTRNAME_SC_EXPAND, &AttrScExpand::GetEdgeSummarys, vSummaries);
  if (!shortcut.IsForward()) std::reverse(vSummaries.begin(), vSummaries.end());
  return nCount;
}

bool ShortcutCommon::GetUplink(DirectedEdgeId edge, DirectedEdgeId& upLink, EdgeChain& vEdges,
                               BaseNetwork& forward, BaseNetwork& backward, RouteAttrsAccess& cache,
                               VeskReader* pReader) {
  vEdges.clear();
  const int nLevelAbove = GetFeatureScLevel(edge.m_id, pReader) + 1;
  const RouteAttrsValue* pAttrs =
      nLevelAbove <= kTopLevel ? cache.GetRouteAttrs(edge.m_id) : nullptr;
  if (!pAttrs) return false;
  const ChainKind kind = {pAttrs->GetFunctionClass(),
                          VeskHelperEx::GetTrafficDirectionFlow(edge, pReader, *pAttrs),
                          nLevelAbove};
  if (kind.m_nClass <= kBaseLevel || kind.m_nClass < nLevelAbove) return false;

  const ChainTracer tracer(pReader, &cache);
  tracer.TraceForward(edge, forward, vEdges, kind, 0);
  tracer.TraceBackward(edge, backward, vEdges, kind);
  for (const DirectedEdgeId end : {vEdges.front(), vEdges.back()}) {
    pAttrs = cache.GetRouteAttrs(end.m_id);
    if (pAttrs && pAttrs->GetUpLink(upLink, edge.IsForward())) return true;
  }
  return false;
}

bool ShortcutCommon::IsConnectionRoad(int nSubRoadType) {
  return nSubRoadType >= kFirstConnectionSubType && nSubRoadType <= kLastConnectionSubType;
}

int ShortcutCommon::GetMinConnectRoadFc(DirectedEdgeId edge, int nClass, VeskReader* pReader) {
  const std::vector<int> vClasses = ConnectedClasses(edge, pReader, VeskHelperEx::GetFeatureFc);
  return vClasses.empty() ? nClass : std::max(vClasses.front(), nClass);
}

int ShortcutCommon::GetMaxConnectRoadFc(DirectedEdgeId edge, int nClass, VeskReader* pReader) {
  const std::vector<int> vClasses =
      ConnectedClasses(edge, pReader, VeskHelperEx::GetOptimizedFeatureFc);
  return vClasses.empty() ? nClass : std::max(vClasses.back(), nClass);
}

int ShortcutCommon::GetPromoteFc(FeatureId id, VeskReader* pReader) {
  const FeatType type = VeskHelperEx::GetFeatType(id, pReader);
  const int nClass = VeskHelperEx::GetFeatureFc(id, type, pReader);
  if (!IsConnectionRoad(VeskHelperEx::GetRoadSubType(id, type, pReader))) return nClass;
  return std::min(GetMinConnectRoadFc({id, 1}, nClass, pReader),
                  GetMinConnectRoadFc({id, 0}, nClass, pReader));
}

bool ShortcutCommon::VerifyShortcutShapePoints(const EdgeChain& vEdges, const FeatType& type,
                                               VeskReader* pReader) {
  std::vector<BinPoint> vPoints;
  for (const DirectedEdgeId edge : vEdges) {
    VeskHelperEx::GetDirectedEdgeShapePoints(edge, vPoints, type, pReader);
  }
  return true;
}

void ShortcutCommon::LogWarnDirectedEdge(DirectedEdgeId edge, const char* szText, VeskReader*) {
  std::printf("%sDirectedEdgeId:(%d,%u,%d)\n", szText, edge.m_id.SetId(), edge.m_id.Index(),
              edge.m_nDirection);
}
