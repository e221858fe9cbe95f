#include "common/route/shortcut_combined_attrs.h"
#include "network/base_network.h"
#include "utility/route/route_attr_access.h"
#include "utility/route/shortcut_common.h"
#include "utility/route/vesk_helper_ex.h"

namespace {

template <class PlainWord>
void SetTrafficFlow(PlainWord& word, const RoadTrafficFlow& flow) {
  word.m_nTrafficFlow = flow.m_nDirection;
  word.m_bThroughTraffic = flow.m_bThroughTraffic;
  word.m_bHov = flow.m_bHov;
}

// The fields that the compressed words of roads and of shortcuts both have.
template <class CompressedWord>
void SetSharedFields(CompressedWord& word, const RouteAttrsValue& value) {
  FeatureId upLink;
  DirectedEdgeId edge;
  const Restriction* pRestrictions = nullptr;
  word.m_nFunctionClass = value.GetFunctionClass();
  word.m_nTrafficFlow = value.GetTrafficDirectionFlow();
  word.m_bToll = value.IsToll();
  word.m_bHov = value.IsHov();
  word.m_bHasUpLink = value.GetUpLink(upLink) != 0;
  word.m_bHasFromEdge = value.GetConnectedDirEdge(edge, false);
  word.m_bHasToEdge = value.GetConnectedDirEdge(edge, true);
  word.m_bHasFromRestrictions = value.GetRestrictions(&pRestrictions, false, 0) != 0;
  word.m_bHasToRestrictions = value.GetRestrictions(&pRestrictions, true, 0) != 0;
  word.m_bHasFromGradeLevel = value.GetGradeLevel(false) != 0;
  word.m_bHasToGradeLevel = value.GetGradeLevel(true) != 0;
}

// How many edges a shortcut expands to when it is not told its count.
size_t UncountedExpansionSize(FeatureId shortcut, VeskReader* pReader) {
  if (!pReader) return 0;
  BaseNetwork walker(*pReader, AbstractNetwork::kForward, /*bSameGrade=*/true);
  EdgeChain vEdges;
  ShortcutCommon::ExpandFcShortcut({shortcut, 1}, vEdges, walker, pReader,
                                   /*bUseDownLinkCount=*/false);
  return vEdges.size();
}

}  // namespace

void VeskHelperEx::GetBaseEdgeCombinedAttrs(FeatureId id, BaseEdgeCombinedAttrs& word,
                                            VeskReader* pReader) {
  const FeatType type = GetFeatType(id, pReader);
  word.m_nSpeedCategory = GetSpeedCategory(id, type, pReader);
  word.m_nFunctionClass = ShortcutCommon::GetPromoteFc(id, pReader);
  word.m_nDriveSide = GetDriveSideFlag(id, type, pReader);
  word.m_nRoadType = GetRoadType(id, type, pReader);
  word.m_nSubRoadType = GetRoadSubType(id, type, pReader);
  word.m_bToll = IsFeatureContainTolls(id, type, pReader);
  word.m_bUnpaved = IsFeatureUnpavedRoad(id, type, pReader);
  SetTrafficFlow(word, GetFeatureTrafficFlow(id, type, pReader));
}

void VeskHelperEx::GetFcShortcutCombinedAttrs(FeatureId id, const FeatType& type,
                                              ShortcutCombinedAttrs& word, VeskReader* pReader) {
  word.m_nSpeed = GetSpeed(id, type, pReader);
  word.m_nFunctionClass = GetFeatureFc(id, type, pReader);
  word.m_nDriveSide = GetSCDriveSideFlag(id, type, pReader);
  word.m_bToll = IsShortcutContainTolls(id, type, pReader);
  word.m_bFerry = IsShortcutContainFerries(id, type, pReader);
  word.m_bIntersection = IsShortcutIntersection(id, type, pReader);
  word.m_bUnpaved = IsShortcutContainUnpavedRoad(id, type, pReader);
  SetTrafficFlow(word, GetFeatureTrafficFlow(id, type, pReader));
}

void VeskHelperEx::GetBaseEdgeCombinedAttrsEx(FeatureId, const RouteAttrsValue& value,
                                              BaseEdgeCombinedAttrsEx& word,
                                              bool& bThroughTraffic) {
  SetSharedFields(word, value);
  word.m_nSpeedCategory = value.GetSpeedCategory();
  word.m_nRoadType = value.GetRoadType();
  word.m_nSubRoadType = value.GetSubRoadType();
  word.m_nUnused18 = 0;
  word.m_nUnused21 = 0;
  bThroughTraffic = value.IsThroughTraffic();
}

void VeskHelperEx::GetShortcutCombinedAttrsEx(FeatureId id, const RouteAttrsValue& value,
                                              FcShortcutCombinedAttrsEx& word,
                                              bool& bThroughTraffic, VeskReader* pReader) {
  word = {};
  SetSharedFields(word, value);
  word.m_nSpeed = value.GetSpeed();
  word.m_bFerry = value.IsFerry();
  bThroughTraffic = value.IsThroughTraffic();

  const RouteAttrAccess& access = RouteAttrAccess::Instance();
  word.m_bHighway = access.GetHighwayLength(id, pReader) != 0;
  word.m_bBridge = access.GetBridgeLength(id, pReader) != 0;
  word.m_bTunnel = access.GetTunnelLength(id, pReader) != 0;
  word.m_bIntersection = access.GetSubRoadType(id, pReader) == kIntersectionSubType;
  word.m_bHasDownLinkCount =
      UncountedExpansionSize(id, pReader) != access.GetDownLinkCount(id, pReader);
}
