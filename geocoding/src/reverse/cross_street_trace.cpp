// Following each street that a reverse search has found to the next street that meets it.
#include <algorithm>
#include <cmath>
#include <optional>
#include <set>

#include "common/attr/address/attr_street_address.h"
#include "common/attr/shape/attr_polyline.h"
#include "common/geometry/bin_segment.h"
#include "engine/reader/vesk_reader.h"
#include "engine/reader/vesk_reader_impl.h"
#include "network/base_network.h"
#include "quilo/geocoding/rgc_proxy.h"
#include "quilo/geocoding/road_names.h"
#include "road_memo.h"

namespace quilo {
namespace {

constexpr double kFullTurn = 360.0;
constexpr double kHeadingTolerance = 15.0;

// Takes the shorter way round the circle: 350 and 4 differ by 346, so min(346, 14) gives 14 and
// they agree, while 350 and 5 give exactly 15 and do not. Both headings must lie within one turn
// of each other.
bool HeadingsAgree(double dA, double dB) {
  const double dDifference = std::fabs(dA - dB);
  return std::min(dDifference, kFullTurn - dDifference) < kHeadingTolerance;
}

bool BearsName(const AttrRoadStreets& streets, std::string_view strName) {
  return !FindRoadName(streets, [&](std::string_view strOwn) { return strOwn == strName; }).empty();
}

struct Crossing {
  std::string m_strName;
  BinPoint m_ptJunction;
};

// Walks the street of a road breadth first, up to the first junction with a road of another name.
std::optional<Crossing> WalkToCrossing(const VeskReader& reader, const VeskRevGCData::AttrIds& ids,
                                       BaseNetwork& walker, const VeskRevGCData& road) {
  const bool bForward = walker.GetSearchDirection() == AbstractNetwork::kForward;
  // The first edge is always the road in its own direction. Which way the walk leaves it depends
  // on the search direction the walker was built with.
  std::vector<DirectedEdgeId> vQueue = {{road.m_featureId, 1}};
  // Keeps a street that loops back on itself from being walked for ever. A road may still be
  // entered once in each direction.
  std::set<DirectedEdgeId> visited = {vQueue.front()};
  for (size_t i = 0; i < vQueue.size(); ++i) {
    // A copy, because push_back below may move the queue's storage. The outer loop counts by index
    // for the same reason.
    const DirectedEdgeId edge = vQueue[i];
    walker.SetCurrentEdge(edge);
    for (DirectedEdgeId next; walker.NextEdge(next);) {
      // Turning back onto the same road is no junction.
      if (next.m_id == edge.m_id) continue;
      const auto* pStreets = reader.GetAttribute<AttrRoadStreets>(next.m_id, ids.m_idRFAddress);
      if (!pStreets) continue;
      // Tested before the leading name is read, so a road that bears this street's name among
      // others continues the street and does not cross it.
      if (BearsName(*pStreets, road.m_strStreetName)) {
        if (visited.insert(next).second) vQueue.push_back(next);
        continue;
      }
      // The crossing is kept in a memo, so it needs its own copy of the name and not a view of the
      // attribute. Roads without a name are neither reported nor walked along.
      std::string strName(LeadingRoadName(*pStreets));
      if (strName.empty()) continue;

      const auto* pShape = reader.GetAttribute<AttrPolyline>(edge.m_id, ids.m_idRFShape);
      // Without a shape the junction has no position, so the walk goes on to look for another.
      if (!pShape) continue;
      // The junction is at the end by which the walk leaves the edge. A forward search leaves a
      // forward edge at its last point, a backward search leaves it at its first, and a backward
      // search leaves a backward edge at its last.
      return Crossing{std::move(strName), edge.IsForward() == bForward ? pShape->GetLastPoint()
                                                                       : pShape->GetFirstPoint()};
    }
  }
  return std::nullopt;
}

// Where a reader's walks have ended, by the road and the direction in which they set out.
using CrossingMemo = RoadMemo<uint64_t, std::optional<Crossing>, 8192>;  // under a megabyte

}  // namespace

void RgcProxy::SearchXstreet(const BaseDoubleLatLon& position, double dHeading) {
  // A heading of exactly 0 or 360 counts as none, and the nearer junction then decides.
  const bool bHasHeading = dHeading > 0 && dHeading < kFullTurn;
  BinPoint point;
  point.FromLatLon(position.m_dLat, position.m_dLon);
  for (const Record& pRoad : m_vRgcData) {
    if (bHasHeading && HeadingsAgree(dHeading, pRoad->m_nHeading)) {
      pRoad->m_strCrossStreet = XstreetTowards(*pRoad, AbstractNetwork::kForward);
    } else if (bHasHeading && HeadingsAgree(kFullTurn - dHeading, pRoad->m_nHeading)) {
      pRoad->m_strCrossStreet = XstreetTowards(*pRoad, AbstractNetwork::kBackward);
    } else {
      pRoad->m_strCrossStreet = NearerXstreet(*pRoad, point);
    }
  }
}

std::string RgcProxy::XstreetTowards(const VeskRevGCData& road, Direction eDirection) {
  std::string strName;
  BinPoint ptJunction;
  // The result can be ignored, since a trace that finds nothing leaves the name empty.
  TraceXstreet(road, eDirection, strName, ptJunction);
  return strName;
}

// Of two that are equally near, the one ahead.
std::string RgcProxy::NearerXstreet(const VeskRevGCData& road, BinPoint point) {
  std::string strAhead;
  BinPoint ptAhead;
  if (!TraceXstreet(road, AbstractNetwork::kForward, strAhead, ptAhead)) {
    return XstreetTowards(road, AbstractNetwork::kBackward);
  }
  std::string strBehind;
  BinPoint ptBehind;
  // The distances run directly from the position to each junction, not along the street.
  if (TraceXstreet(road, AbstractNetwork::kBackward, strBehind, ptBehind) &&
      BinSegment(point, ptBehind).EarthDist() < BinSegment(point, ptAhead).EarthDist()) {
    return strBehind;
  }
  return strAhead;
}

// Sets the name and the junction only when it returns true.
bool RgcProxy::TraceXstreet(const VeskRevGCData& road, Direction eDirection, std::string& strName,
                            BinPoint& ptJunction) {
  const DirectedEdgeId start{road.m_featureId, eDirection == AbstractNetwork::kForward};
  auto& memo = m_pReader->Impl().GetMemo<CrossingMemo>();
  // The key holds just the road and the direction, so the walk must depend on nothing else that
  // changes between searches of one reader. A walk that found nothing is held too and is not
  // repeated. The reference lasts only until the next Get, hence the copies below.
  const std::optional<Crossing>& crossing = memo.Get(start.Ordinal(), [&] {
    BaseNetwork walker(m_routeAttrs, eDirection, /*bSameGrade=*/true);
    return WalkToCrossing(*m_pReader, m_attrIds, walker, road);
  });
  if (!crossing) return false;
  strName = crossing->m_strName;
  ptJunction = crossing->m_ptJunction;
  return true;
}

}  // namespace quilo
