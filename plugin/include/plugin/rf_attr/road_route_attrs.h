// What the two encodings of a road's route attributes answer alike.
#pragma once

#include "common/route/speed_category.h"
#include "plugin/rf_attr/edge_route_attrs.h"

// Answers a road's queries from the packed word that its record must hold as m_word. Speed is
// derived from the speed category. Highway, bridge and tunnel lengths are all or nothing, the
// whole length or 0, depending on road type or sub-type. The end points alone come from the shape,
// through the reader.
template <class Record>
class RoadRouteAttrs : public EdgeRouteAttrs<Record> {
 public:
  using EdgeRouteAttrs<Record>::EdgeRouteAttrs;

  int GetRoadType() const final { return m_record.m_word.m_nRoadType; }
  int GetSubRoadType() const final { return m_record.m_word.m_nSubRoadType; }
  int GetSpeedCategory() const final { return m_record.m_word.m_nSpeedCategory; }
  int GetSpeed() const final { return SpeedOfCategory(GetSpeedCategory()); }
  // Routers have always been told that tunnels are ferries too.
  bool IsFerry() const final {
    return GetSubRoadType() == kFerrySubType || GetSubRoadType() == kTunnelSubType;
  }

  // Type and sub-type are tested separately, so the lengths can overlap: a bridge of length 500 on
  // a highway gives 500 here and from GetBridgeLength too.
  uint32_t GetHighwayLength() const final { return LengthIf(IsHighwayRoadType(GetRoadType())); }
  uint32_t GetBridgeLength() const final { return LengthIf(GetSubRoadType() == kBridgeSubType); }
  uint32_t GetTunnelLength() const final { return LengthIf(GetSubRoadType() == kTunnelSubType); }

  // Decodes the road's shape.
  void GetEndPoint(BinPoint& point, bool bEnd) const final {
    const auto getPoint =
        bEnd ? VeskHelperEx::GetShapeLineLastPoint : VeskHelperEx::GetShapeLineFirstPoint;
    getPoint(m_id, VeskHelperEx::GetFeatType(m_id, this->Reader()), this->Reader(), point);
  }

  // Nothing lies below a road.
  uint32_t GetDownLinkCount() const final { return 0; }
  // Leaves the edge untouched.
  bool GetDownLink(DirectedEdgeId&) const final { return false; }

 protected:
  using EdgeRouteAttrs<Record>::m_id;
  using EdgeRouteAttrs<Record>::m_record;

 private:
  uint32_t LengthIf(bool bApplies) const { return bApplies ? this->GetLength() : 0; }
};
