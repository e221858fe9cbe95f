/*
 * Copies an edge's attributes out of the reader's value and answers restriction queries from the
 * copy. Fill reads the down link before the ends, because its presence decides whether end points
 * are read, and the ends before the time table, which is fetched only if either has restrictions.
 */
#include "network/route_attrs_item.h"

#include "common/bits/bit_fields.h"

namespace {

constexpr uint32_t kTurnCostBits = 10;

// The edge must come by reference: callers fill it in the other argument, and it is copied only
// once both arguments are evaluated.
std::optional<DirectedEdgeId> KeptIf(bool bPresent, const DirectedEdgeId& edge) {
  return bPresent ? std::optional(edge) : std::nullopt;
}

}  // namespace

void RouteAttrsItem::Fill(const RouteAttrsValue& value) {
  FillCodes(value);
  m_nLength = value.GetLength();
  m_nHighwayLength = value.GetHighwayLength();
  m_nBridgeLength = value.GetBridgeLength();
  m_nTunnelLength = value.GetTunnelLength();

  DirectedEdgeId edge;
  m_downLink = KeptIf(value.GetDownLink(edge), edge);
  m_nDownLinkCount = m_downLink ? value.GetDownLinkCount() : 0;

  // The sum runs FillEnd for both ends; a short-circuiting test could leave the second with a
  // former edge's data.
  const uint32_t nRestrictions = FillEnd(value, false) + FillEnd(value, true);
  const TimeRelatedInfo* pTimeInfo = nRestrictions > 0 ? value.GetTimeRelatedInfo() : nullptr;
  if (pTimeInfo && pTimeInfo->Count() > 0) {
    m_timeInfo = *pTimeInfo;
  } else {
    // Items are reused, so a former table must not linger; an empty one also makes GetRestrictions
    // skip its filter.
    m_timeInfo.Clear();
  }
}

// The bit-fields wrap instead of clamping: a speed of 300 would be kept in 8 bits as 44.
void RouteAttrsItem::FillCodes(const RouteAttrsValue& value) {
  m_codes.m_nRoadType = value.GetRoadType();
  m_codes.m_nFunctionClass = value.GetFunctionClass();
  m_codes.m_nSpeedCategory = value.GetSpeedCategory();
  m_codes.m_nTrafficFlow = value.GetTrafficDirectionFlow();
  m_codes.m_nSpeed = value.GetSpeed();
  m_codes.m_nSubRoadType = value.GetSubRoadType();
  m_codes.m_nDriveSide = value.GetDriveSideFlag();
  m_codes.m_bToll = value.IsToll();
  m_codes.m_bFerry = value.IsFerry();
  m_codes.m_bHov = value.IsHov();
  m_codes.m_bThroughTraffic = value.IsThroughTraffic();
  m_codes.m_bUnpaved = value.IsUnpavedRoad();
}

uint32_t RouteAttrsItem::FillEnd(const RouteAttrsValue& value, bool bEnd) {
  End& end = m_aEnds[bEnd];
  DirectedEdgeId edge;
  end.m_connected = KeptIf(value.GetConnectedDirEdge(edge, bEnd), edge);
  end.m_upLink = KeptIf(value.GetUpLink(edge, bEnd), edge);
  end.m_nGradeLevel = value.GetGradeLevel(bEnd);
  end.m_nTurnCost = static_cast<uint16_t>(value.GetTurnCost(bEnd) & LowBitsMask(kTurnCostBits));
  end.m_bFlowOpen = value.IsTrafficDirectionFlowOpen(bEnd);
  end.m_point = BinPoint();
  if (m_downLink) value.GetEndPoint(end.m_point, bEnd);

  end.m_vBlocking.clear();
  end.m_vUnblocking.clear();
  const Restriction* pRestrictions = nullptr;
  const uint32_t nCount = value.GetRestrictions(&pRestrictions, bEnd, 0);
  for (uint32_t i = 0; i < nCount; ++i) {
    const Restriction& restriction = pRestrictions[i];
    (restriction.IsUnblocking() ? end.m_vUnblocking : end.m_vBlocking).push_back(restriction);
  }
  return nCount;
}

uint32_t RouteAttrsItem::FilterRestrictionByTime(const RestrictionList& vAll,
                                                 RestrictionList& vSelected, uint32_t nTime) const {
  SelectRestrictions(vAll, m_timeInfo, nTime, TimeFilter::kMeetsNextTwoHours, vSelected);
  return static_cast<uint32_t>(vAll.size());
}

// Covers blocking restrictions only, all of them for time 0 or without a time table. Otherwise the
// matches go to this end's m_vSelected, which the next timed call for the same end overwrites,
// even though the method is const.
uint32_t RouteAttrsItem::GetRestrictions(const Restriction** ppFirst, bool bEnd,
                                         uint32_t nTime) const {
  const End& end = m_aEnds[bEnd];
  if (nTime == 0 || m_timeInfo.Count() == 0) return HandOutRestrictions(end.m_vBlocking, ppFirst);
  // The returned count is that of the unfiltered list, so it is ignored here.
  FilterRestrictionByTime(end.m_vBlocking, end.m_vSelected, nTime);
  return HandOutRestrictions(end.m_vSelected, ppFirst);
}

VESK_RESULT_CODE RouteAttrsItem::FromFeature(FeatureId) { return VESK_NO_ATTRIBUTE; }
