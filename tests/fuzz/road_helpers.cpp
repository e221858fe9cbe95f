#include "road_helpers.h"

#include <vector>

#include "common/geometry/bin_point.h"
#include "network/base_network.h"
#include "network/route_attrs_access.h"
#include "utility/route/shortcut_common.h"
#include "utility/route/vesk_helper_ex.h"

namespace fuzz {
namespace {

void ReadFacts(VeskReader& reader, DirectedEdgeId edge) {
  const FeatType type = VeskHelperEx::GetFeatType(edge.m_id, &reader);
  std::vector<BinPoint> vPoints;
  VeskHelperEx::GetDirectedEdgeShapePoints(edge, vPoints, type, &reader);
  VeskHelperEx::GetShapeRingPoints(edge.m_id, type, vPoints, &reader);
  std::vector<NAV_StreetName> vNames;
  VeskHelperEx::GetStreetNameEx(edge.m_id, type, vNames, &reader);
  VeskHelperEx::GetDoorNum(edge.m_id, type, &reader);
  VeskHelperEx::GetRoadSpeedLimit(edge, &reader);
  ShortcutCommon::GetPromoteFc(edge.m_id, &reader);
  std::vector<BaseEdgeSummary> vSummaries;
  ShortcutCommon::GetShortcutSummary(edge, &reader, vSummaries);
}

void ChangeLevels(VeskReader& reader, DirectedEdgeId edge) {
  RouteAttrsAccess cache(&reader);
  BaseNetwork forward(cache, AbstractNetwork::kForward, /*bSameGrade=*/true);
  BaseNetwork backward(cache, AbstractNetwork::kBackward, /*bSameGrade=*/true);
  EdgeChain vEdges;
  DirectedEdgeId upLink;
  ShortcutCommon::GetUplink(edge, upLink, vEdges, forward, backward, cache, &reader);
  ShortcutCommon::ExpandFcShortcut(edge, vEdges, forward, &reader, /*bUseDownLinkCount=*/false);
  ShortcutCommon::ExpandFcShortcutToBaseEdge(edge, vEdges, forward, &reader, cache,
                                             /*bUseDownLinkCount=*/true);
  ShortcutCommon::ExpandFcShortcutToBaseEdge(edge, vEdges, &reader);
}

}  // namespace

void CallRoadHelpers(VeskReader& reader, FeatureId id) {
  if (ShortcutCommon::GetFeatureScLevel(id, &reader) < 0) return;
  for (const bool bForward : {false, true}) {
    ReadFacts(reader, {id, bForward});
    ChangeLevels(reader, {id, bForward});
  }
}

}  // namespace fuzz
