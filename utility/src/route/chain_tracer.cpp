#include "chain_tracer.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

#include "engine/reader/vesk_reader.h"
#include "network/base_network.h"
#include "utility/route/route_attr_access.h"
#include "utility/route/shortcut_common.h"
#include "utility/route/vesk_helper_ex.h"

namespace {

// No traffic passes through a road of the first type. A chain does not lead on to one of the
// second.
constexpr int kLocalOnlyRoadType = 7;
constexpr int kChainEndingRoadType = 9;

constexpr uint32_t kMaxComparedRestrictions = 100;

// Through traffic, and high-occupancy vehicles.
std::pair<bool, bool> TrafficOf(const RouteAttrsValue* pAttrs) {
  if (!pAttrs) return {false, false};
  return {pAttrs->IsThroughTraffic() && pAttrs->GetRoadType() != kLocalOnlyRoadType,
          pAttrs->IsHov()};
}

uint32_t RestrictionsAhead(const RouteAttrsValue* pAttrs, DirectedEdgeId edge,
                           const Restriction** ppFirst) {
  return pAttrs ? pAttrs->GetRestrictions(ppFirst, edge.IsForward(), 0) : 0;
}

}  // namespace

const RouteAttrsValue* ChainTracer::Attrs(FeatureId id) const {
  if (m_pCache) return m_pCache->GetRouteAttrs(id);
  return RouteAttrAccess::Instance().GetRouteAttrs(id, m_pReader);
}

bool ChainTracer::IsCandidate(FeatureId id, int nLevel) const {
  const RouteAttrsValue* pAttrs = Attrs(id);
  return pAttrs && pAttrs->GetFunctionClass() >= nLevel && pAttrs->GetTrafficDirectionFlow() != 0 &&
         pAttrs->GetRoadType() != kLocalOnlyRoadType;
}

bool ChainTracer::IsSameTraffic(FeatureId a, FeatureId b) const {
  const auto trafficOfA = TrafficOf(Attrs(a));
  return trafficOfA == TrafficOf(Attrs(b));
}

bool ChainTracer::IsInIntersection(FeatureId id) const {
  const RouteAttrsValue* pAttrs = Attrs(id);
  return pAttrs && pAttrs->GetSubRoadType() == kIntersectionSubType;
}

bool ChainTracer::ShareRestriction(DirectedEdgeId from, DirectedEdgeId to) const {
  const Restriction* pFirst = nullptr;
  uint32_t nCount = RestrictionsAhead(Attrs(from.m_id), from, &pFirst);
  // A copy, since the next edge may be decoded into the same value.
  const RestrictionList vFrom(pFirst, pFirst + std::min(nCount, kMaxComparedRestrictions));
  nCount = RestrictionsAhead(Attrs(to.m_id), to, &pFirst);
  const auto isSame = [](Restriction a, Restriction b) { return a.m_nId == b.m_nId; };
  return std::find_first_of(vFrom.begin(), vFrom.end(), pFirst, pFirst + nCount, isSame) !=
         vFrom.end();
}

bool ChainTracer::IsRestricted(DirectedEdgeId from, DirectedEdgeId to, bool bBothWays) const {
  return ShareRestriction(from, to) ||
         (bBothWays && ShareRestriction(to.Reversed(), from.Reversed()));
}

bool ChainTracer::IsOfKind(DirectedEdgeId edge, ChainKind kind) const {
  const RouteAttrsValue* pAttrs = Attrs(edge.m_id);
  return pAttrs && (m_pCache || pAttrs->GetRoadType() != kChainEndingRoadType) &&
         pAttrs->GetFunctionClass() == kind.m_nClass &&
         VeskHelperEx::GetTrafficDirectionFlow(edge, m_pReader, *pAttrs) == kind.m_nFlow;
}

std::optional<DirectedEdgeId> ChainTracer::OnlyCandidate(DirectedEdgeId edge, BaseNetwork& walker,
                                                         int nLevel) const {
  std::optional<DirectedEdgeId> candidate;
  walker.SetCurrentEdge(edge);
  for (DirectedEdgeId next; walker.NextEdge(next);) {
    if (next == edge.Reversed() || !IsCandidate(next.m_id, nLevel)) continue;
    if (candidate) return std::nullopt;
    candidate = next;
  }
  return candidate;
}

bool ChainTracer::Advance(DirectedEdgeId& edge, BaseNetwork& walker, ChainKind kind,
                          bool bIgnoreRestrictions) const {
  if (IsInIntersection(edge.m_id)) return false;
  const DirectedEdgeId next = OnlyCandidate(edge, walker, kind.m_nLevel).value_or(edge);
  if (next == edge || !IsSameTraffic(edge.m_id, next.m_id) || !IsOfKind(next, kind)) return false;
  if (!bIgnoreRestrictions) {
    const bool bBothWays = kind.m_nFlow == kTwoWayFlow;
    const bool bForward = walker.GetSearchDirection() == AbstractNetwork::kForward;
    if (bForward ? IsRestricted(edge, next, bBothWays) : IsRestricted(next, edge, bBothWays)) {
      return false;
    }
  }
  edge = next;
  return true;
}

void ChainTracer::LogCircle(DirectedEdgeId edge) const {
  ShortcutCommon::LogWarnDirectedEdge(edge, "Circle.", m_pReader);
}

// In both traces a sound circle comes back to the other end of the list; a damaged one may come
// back to any edge.
void ChainTracer::TraceForward(DirectedEdgeId start, BaseNetwork& walker, EdgeChain& vEdges,
                               ChainKind kind, uint32_t nMaxEdges) const {
  const bool bCounted = nMaxEdges > 0;
  std::unordered_set<DirectedEdgeId> seen;
  DirectedEdgeId edge = start;
  do {
    if ((vEdges.size() > 1 && edge.m_id == vEdges.front().m_id) || !seen.insert(edge).second) {
      LogCircle(edge);
      return;
    }
    if (!m_pCache && !vEdges.empty() &&
        (IsInIntersection(edge.m_id) || !IsSameTraffic(edge.m_id, vEdges.back().m_id))) {
      return;
    }
    vEdges.push_back(edge);
  } while (vEdges.size() != nMaxEdges && Advance(edge, walker, kind, bCounted));
}

void ChainTracer::TraceBackward(DirectedEdgeId start, BaseNetwork& walker, EdgeChain& vEdges,
                                ChainKind kind) const {
  // The list grows at its back while it is reversed.
  std::reverse(vEdges.begin(), vEdges.end());
  std::unordered_set<DirectedEdgeId> seen;
  for (DirectedEdgeId edge = start; Advance(edge, walker, kind, false);) {
    if ((vEdges.size() > 1 && edge.m_id == vEdges.front().m_id) || !seen.insert(edge).second) {
      LogCircle(edge);
      break;
    }
    if (IsInIntersection(edge.m_id)) break;
    vEdges.push_back(edge);
  }
  std::reverse(vEdges.begin(), vEdges.end());
}

bool ChainTracer::TraceBelow(FeatureId shortcut, BaseNetwork& walker, EdgeChain& vEdges,
                             bool bUseDownLinkCount) const {
  vEdges.clear();
  const int nLevel = ShortcutCommon::GetFeatureScLevel(shortcut, m_pReader);
  const RouteAttrsValue* pAttrs = nLevel > ShortcutCommon::kBaseLevel ? Attrs(shortcut) : nullptr;
  DirectedEdgeId first;
  if (!pAttrs || !pAttrs->GetDownLink(first) || !first.IsValid()) return false;
  ChainKind kind = {pAttrs->GetFunctionClass(), pAttrs->GetTrafficDirectionFlow(), nLevel};
  const uint32_t nMaxEdges = bUseDownLinkCount ? pAttrs->GetDownLinkCount() : 0;

  // The roads of a region may not be installed, while its shortcuts are.
  if (!VeskHelperEx::IsShortcut(first.m_id, m_pReader) && !m_pReader->GetFileName(first.m_id)) {
    return false;
  }
  if (!m_pCache) {
    kind.m_nClass = RouteAttrAccess::Instance().GetFunctionClass(first.m_id, m_pReader);
  }
  TraceForward(first, walker, vEdges, kind, nMaxEdges);
  return true;
}
