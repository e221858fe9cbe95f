// A copy of an edge's route attributes that outlasts the reader's next decoding. It belongs to one
// RouteAttrsAccess and is used by one thread at a time.
//
// Unlike the stored values, it keeps the restrictions that unblock apart from those that block.
#pragma once

#include <array>
#include <optional>

#include "common/attr/road/route_attrs_value.h"
#include "common/geometry/bin_point.h"
#include "common/route/edge_restrictions.h"

class RouteAttrsItem final : public RouteAttrsValue {
 public:
  // Replaces every field. Numbers are cut to the widths that are kept.
  void Fill(const RouteAttrsValue& value);

  // Keeps those of `vAll` that hold at some time in the two hours from `nTime` on. Gives the length
  // of `vAll`.
  uint32_t FilterRestrictionByTime(const RestrictionList& vAll, RestrictionList& vSelected,
                                   uint32_t nTime) const;

  bool GetConnectedDirEdge(DirectedEdgeId& edge, bool bEnd) const override {
    return HandOut(m_aEnds[bEnd].m_connected, edge);
  }
  int GetGradeLevel(bool bEnd) const override { return m_aEnds[bEnd].m_nGradeLevel; }
  uint32_t GetRestrictions(const Restriction** ppFirst, bool bEnd, uint32_t nTime) const override;
  // The time plays no part.
  uint32_t GetUnblockedRestrictions(const Restriction** ppFirst, bool bEnd,
                                    uint32_t) const override {
    return HandOutRestrictions(m_aEnds[bEnd].m_vUnblocking, ppFirst);
  }
  const TimeRelatedInfo* GetTimeRelatedInfo() const override { return &m_timeInfo; }
  bool IsTrafficDirectionFlowOpen(bool bForward) const override {
    return m_aEnds[bForward].m_bFlowOpen;
  }
  int GetTrafficDirectionFlow() const override { return m_codes.m_nTrafficFlow; }
  bool IsThroughTraffic() const override { return m_codes.m_bThroughTraffic; }

  int GetRoadType() const override { return m_codes.m_nRoadType; }
  int GetFunctionClass() const override { return m_codes.m_nFunctionClass; }
  int GetSpeedCategory() const override { return m_codes.m_nSpeedCategory; }
  int GetSpeed() const override { return m_codes.m_nSpeed; }
  int GetSubRoadType() const override { return m_codes.m_nSubRoadType; }
  int GetTurnCost(bool bEnd) const override { return m_aEnds[bEnd].m_nTurnCost; }
  uint32_t GetLength() const override { return m_nLength; }
  uint32_t GetDownLinkCount() const override { return m_nDownLinkCount; }
  uint32_t GetHighwayLength() const override { return m_nHighwayLength; }
  uint32_t GetBridgeLength() const override { return m_nBridgeLength; }
  uint32_t GetTunnelLength() const override { return m_nTunnelLength; }
  // Known only for shortcuts: a road would have to decode its shape.
  void GetEndPoint(BinPoint& point, bool bEnd) const override { point = m_aEnds[bEnd].m_point; }
  bool IsToll() const override { return m_codes.m_bToll; }
  bool IsFerry() const override { return m_codes.m_bFerry; }
  bool IsHov() const override { return m_codes.m_bHov; }
  bool IsUnpavedRoad() const override { return m_codes.m_bUnpaved; }
  bool GetDownLink(DirectedEdgeId& edge) const override { return HandOut(m_downLink, edge); }
  bool GetUpLink(DirectedEdgeId& edge, bool bForward) const override {
    return HandOut(m_aEnds[bForward].m_upLink, edge);
  }
  // Up links are kept by direction only.
  int GetUpLink(FeatureId&) const override { return 0; }
  int GetDriveSideFlag() const override { return m_codes.m_nDriveSide; }

  // An item has no stored form and no text form.
  bool FromKiv(const BYTE*, uint32_t) override { return false; }
  bool ToKiv(OutputStream*) const override { return false; }
  int FromVesk(FeatureId, const BYTE*, FilePosition, uint32_t) override { return -1; }
  int ToVesk(OutputStream*) const override { return -1; }
  VESK_RESULT_CODE FromFeature(FeatureId) override;
  int GetRelevance(const char*) const override { return -1; }

 private:
  struct Codes {
    uint32_t m_nRoadType : 5;
    uint32_t m_nFunctionClass : 3;
    uint32_t m_nSpeedCategory : 5;
    uint32_t m_nTrafficFlow : 3;
    uint32_t m_nSpeed : 8;
    uint32_t m_nSubRoadType : 4;
    uint32_t m_nDriveSide : 2;
    bool m_bToll;
    bool m_bFerry;
    bool m_bHov;
    bool m_bThroughTraffic;
    bool m_bUnpaved;
  };

  // What belongs to one end, or to the direction that leads to it.
  struct End {
    std::optional<DirectedEdgeId> m_connected;
    std::optional<DirectedEdgeId> m_upLink;
    int32_t m_nGradeLevel = 0;
    uint16_t m_nTurnCost = 0;
    bool m_bFlowOpen = false;
    BinPoint m_point;
    RestrictionList m_vBlocking;
    RestrictionList m_vUnblocking;
    mutable RestrictionList m_vSelected;
  };

  static bool HandOut(const std::optional<DirectedEdgeId>& kept, DirectedEdgeId& edge) {
    if (kept) edge = *kept;
    return kept.has_value();
  }

  void FillCodes(const RouteAttrsValue& value);
  // Gives the number of restrictions at that end.
  uint32_t FillEnd(const RouteAttrsValue& value, bool bEnd);

  Codes m_codes = {};
  uint32_t m_nLength = 0;
  uint32_t m_nHighwayLength = 0;
  uint32_t m_nBridgeLength = 0;
  uint32_t m_nTunnelLength = 0;
  uint32_t m_nDownLinkCount = 0;
  std::optional<DirectedEdgeId> m_downLink;
  std::array<End, 2> m_aEnds;
  TimeRelatedInfo m_timeInfo;
};
