// What the two encodings of a road's route attributes answer alike.
//
// `Record` is the decoded record. It has a combined word `m_word`, an UpLink `m_upLink` and
// EdgeRestrictions `m_restrictions`, and names its encoding's `kTimeFilter`.
#pragma once

#include "common/attr/route_attrs_value.h"
#include "common/route/combined_attrs.h"
#include "common/route/edge_restrictions.h"
#include "common/route/speed_category.h"
#include "engine/reader/vesk_reader.h"
#include "plugin/base/encoded_value.h"
#include "utility/route/vesk_helper_ex.h"

template <class Record>
class RoadRouteAttrs : public EncodedValue<RouteAttrsValue> {
 public:
  using EncodedValue::EncodedValue;

  uint32_t GetRestrictions(const Restriction** ppFirst, bool bEnd, uint32_t nTime) const final {
    return HandOutRestrictions(
        m_record.m_restrictions.At(bEnd, nTime, Record::kTimeFilter, m_vSelected), ppFirst);
  }
  // Those that unblock are among the others.
  uint32_t GetUnblockedRestrictions(const Restriction** ppFirst, bool, uint32_t) const final {
    return HandOutRestrictions({}, ppFirst);
  }
  const TimeRelatedInfo* GetTimeRelatedInfo() const final {
    return &m_record.m_restrictions.m_timeInfo;
  }

  bool IsTrafficDirectionFlowOpen(bool bForward) const final {
    return IsFlowOpen(m_record.m_word.m_nTrafficFlow, bForward);
  }
  int GetTrafficDirectionFlow() const final { return m_record.m_word.m_nTrafficFlow; }
  int GetRoadType() const final { return m_record.m_word.m_nRoadType; }
  int GetSubRoadType() const final { return m_record.m_word.m_nSubRoadType; }
  int GetFunctionClass() const final { return m_record.m_word.m_nFunctionClass; }
  int GetSpeedCategory() const final { return m_record.m_word.m_nSpeedCategory; }
  int GetSpeed() const final { return SpeedOfCategory(GetSpeedCategory()); }
  bool IsToll() const final { return m_record.m_word.m_bToll; }
  bool IsHov() const final { return m_record.m_word.m_bHov; }
  // Routers have always been told that tunnels are ferries too.
  bool IsFerry() const final {
    return GetSubRoadType() == kFerrySubType || GetSubRoadType() == kTunnelSubType;
  }

  uint32_t GetHighwayLength() const final { return LengthIf(IsHighwayRoadType(GetRoadType())); }
  uint32_t GetBridgeLength() const final { return LengthIf(GetSubRoadType() == kBridgeSubType); }
  uint32_t GetTunnelLength() const final { return LengthIf(GetSubRoadType() == kTunnelSubType); }

  // Decodes the road's shape.
  void GetEndPoint(BinPoint& point, bool bEnd) const final {
    const auto getPoint =
        bEnd ? VeskHelperEx::GetShapeLineLastPoint : VeskHelperEx::GetShapeLineFirstPoint;
    getPoint(m_id, Reader() ? Reader()->GetFeatType(m_id) : FeatType(), Reader(), point);
  }

  bool GetUpLink(DirectedEdgeId& edge, bool bForward) const final {
    return m_record.m_upLink.GetDirectedEdge(edge, bForward);
  }
  int GetUpLink(FeatureId& id) const final {
    if (m_record.m_word.m_bHasUpLink) id = m_record.m_upLink.m_id;
    return m_record.m_upLink.m_nStatus;
  }

  // Nothing lies below a road.
  uint32_t GetDownLinkCount() const final { return 0; }
  bool GetDownLink(DirectedEdgeId&) const final { return false; }

  // Keeps the room of the lists.
  void Clear() {
    m_id = FeatureId();
    m_record.m_word = {};
    m_record.m_upLink = {};
    m_record.m_restrictions.Clear();
  }

 protected:
  FeatureId m_id;  // invalid while the value holds no record
  Record m_record;

 private:
  uint32_t LengthIf(bool bApplies) const { return bApplies ? GetLength() : 0; }

  mutable RestrictionList m_vSelected;
};
