// What the two encodings of a shortcut's route attributes hold and answer alike.
#pragma once

#include <array>

#include "common/route/shortcut_combined_attrs.h"
#include "plugin/rf_attr/edge_route_attrs.h"

// What a shortcut has beyond a road. A length that its word does not announce is zero.
struct ShortcutFields {
  void ReadEndPoints(BitCursor& in) {
    for (BinPoint& point : m_aEndPoints) point = {in.I32(), in.I32()};
  }

  uint32_t m_nHighwayLength = 0;
  uint32_t m_nBridgeLength = 0;
  uint32_t m_nTunnelLength = 0;
  DirectedEdgeId m_downLink;
  std::array<BinPoint, 2> m_aEndPoints = {};  // by end
};

template <class Record>
class ShortcutRouteAttrs : public EdgeRouteAttrs<Record> {
 public:
  using EdgeRouteAttrs<Record>::EdgeRouteAttrs;

  int GetRoadType() const final { return m_record.m_word.m_bHighway ? kHighwayType : kOtherType; }
  int GetSubRoadType() const final {
    if (m_record.m_word.m_bIntersection) return kIntersectionSubType;
    if (m_record.m_word.m_bBridge) return kBridgeSubType;
    return m_record.m_word.m_bTunnel ? kTunnelSubType : kOtherSubType;
  }
  // A shortcut has a speed of its own, and no category.
  int GetSpeed() const final { return m_record.m_word.m_nSpeed; }
  int GetSpeedCategory() const final { return VeskHelperEx::kUnknownCode; }
  bool IsFerry() const final { return m_record.m_word.m_bFerry; }

  uint32_t GetHighwayLength() const final { return m_record.m_nHighwayLength; }
  uint32_t GetBridgeLength() const final { return m_record.m_nBridgeLength; }
  uint32_t GetTunnelLength() const final { return m_record.m_nTunnelLength; }

  void GetEndPoint(BinPoint& point, bool bEnd) const final { point = m_record.m_aEndPoints[bEnd]; }

 protected:
  using EdgeRouteAttrs<Record>::m_record;

 private:
  static constexpr int kHighwayType = 0;
  static constexpr int kOtherType = 4;
  static constexpr int kOtherSubType = 1;
};
