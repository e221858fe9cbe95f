/*
 * Reads the attributes that hold lists of records or links to other edges. Getters built on ListOf
 * hand out a pointer to the stored entries; those built on AppendListOf copy them behind what the
 * caller's vector holds, and some clear that vector first. Connect type and grade separator
 * records take a further step that drops entries at neither end and, for a backward edge, swaps
 * the two ends.
 */
#include <algorithm>

#include "common/attr/road/attr_junction_records.h"
#include "common/attr/road/attr_lanes.h"
#include "common/attr/road/attr_road_links.h"
#include "common/attr/road/attr_signs.h"
#include "common/attr/road/attr_traffic_locations.h"
#include "common/attr/road/attr_traffic_rules.h"
#include "road_attribute.h"
#include "utility/route/vesk_helper_ex.h"

namespace {

// Of the entries from `nFirst` on, drops those that lie at neither end, and counts the others.
template <class Record>
int KeepThoseAtEnds(std::vector<Record>& vRecords, size_t nFirst) {
  // Rests on the numbering of the ends: kAtFirstPoint and kAtLastPoint must stay below kAtNoEnd,
  // or their records would be dropped too.
  const auto isAtNoEnd = [](const Record& record) { return record.edgeEnd >= Record::kAtNoEnd; };
  vRecords.erase(std::remove_if(vRecords.begin() + nFirst, vRecords.end(), isAtNoEnd),
                 vRecords.end());
  return static_cast<int>(vRecords.size() - nFirst);
}

// Seen along a backward edge, the feature's last point comes first, so the ends are swapped. The
// swap covers the whole vector and turns whatever is not kAtFirstPoint into kAtFirstPoint. The
// vector must therefore hold this edge's records only, already filtered by KeepThoseAtEnds.
template <class Record>
int CountEndsAlong(DirectedEdgeId edge, std::vector<Record>& vRecords) {
  if (!edge.IsForward()) {
    for (Record& record : vRecords) {
      record.edgeEnd =
          record.edgeEnd == Record::kAtFirstPoint ? Record::kAtLastPoint : Record::kAtFirstPoint;
    }
  }
  return static_cast<int>(vRecords.size());
}

}  // namespace

// Writes the edge only when a link is found; otherwise the caller's value stays as it was.
bool VeskHelperEx::GetEdgeRef(FeatureId id, DirectedEdgeId& edge, bool bForward,
                              VeskReader* pReader) {
  const char* szName = bForward ? KivSymbol::ATTRNAME_FORWARD : KivSymbol::ATTRNAME_BACKWARD;
  const auto* pLink = ValueOf<AttrDirectedEdge>(id, GetFeatType(id, pReader), pReader, szName);
  if (pLink) edge = *pLink->GetDirectedEdgeId();
  return pLink != nullptr;
}

// Follows the links in the edge's own direction until one is missing, the walk is back at the
// start or the array is full. The start is not stored: with links from a to b, b to c and c to a,
// a walk from a stores b and c and returns 2. A loop that does not pass through the start is ended
// by the array size alone.
int VeskHelperEx::GetConnectedEdges(DirectedEdgeId edge, ConnectedEdges& aEdges,
                                    VeskReader* pReader) {
  size_t nCount = 0;
  DirectedEdgeId current = edge;
  // The array is checked before the next lookup, so a stored edge cannot land past its end. The id
  // and the direction go in by value, which lets GetEdgeRef write the next edge into the variable
  // they came from.
  while (nCount < aEdges.size() &&
         GetEdgeRef(current.m_id, current, current.IsForward(), pReader) && current != edge) {
    aEdges[nCount++] = current;
  }
  return static_cast<int>(nCount);
}

// Appends the edges from nFirst up to but not including nLast, last one first and each turned
// round. With edges a, b, c, d and the range 1 to 3, it appends c and then b, both reversed. An
// nLast past the end is cut to the size, and an empty range adds nothing.
void VeskHelperEx::ReverseDirectedEdges(const EdgeChain& vEdges, size_t nFirst, size_t nLast,
                                        EdgeChain& vReversed) {
  for (size_t i = std::min(nLast, vEdges.size()); i > nFirst; --i) {
    vReversed.push_back(vEdges[i - 1].Reversed());
  }
}

// The pointer leads to the stored entries, not to a copy, and is null when there is no value. A
// caller that wants only the count may pass null for ppEdges.
int VeskHelperEx::GetDownlinks(FeatureId id, const FeatType& type, VeskReader* pReader,
                               const DirectedEdgeId** ppEdges) {
  return ListOf(id, type, pReader, KivSymbol::ATTRNAME_DOWN_LINKS, &AttrDownLinks::GetDownLinks,
                ppEdges);
}

// Shares its getter with GetDownlinks; only the attribute name differs.
int VeskHelperEx::GetBaseDownlinks(FeatureId id, const FeatType& type, VeskReader* pReader,
                                   const DirectedEdgeId** ppEdges) {
  return ListOf(id, type, pReader, KivSymbol::ATTRNAME_BASE_DOWN_LINKS,
                &AttrDownLinks::GetDownLinks, ppEdges);
}

int VeskHelperEx::GetSignPostRelationShipEx(FeatureId id, const FeatType& type, VeskReader* pReader,
                                            const SPInfo** ppSignposts) {
  return ListOf(id, type, pReader, KivSymbol::RECORD_TYPE_NEW_SIGNPOST, &AttrSP::GetSPInfo,
                ppSignposts);
}

int VeskHelperEx::GetSignPostRelationShip(FeatureId id, const FeatType& type, VeskReader* pReader,
                                          const SRInfo** ppSigns) {
  return ListOf(id, type, pReader, KivSymbol::RECORD_TYPE_SIGNPOST, &AttrSR::GetSRInfo, ppSigns);
}

int VeskHelperEx::GetTollBooth(FeatureId id, VeskReader* pReader, std::vector<TBInfo>& vBooths) {
  return AppendListOf(id, GetFeatType(id, pReader), pReader, KivSymbol::RECORD_TYPE_TOLLBOOTH,
                      &AttrTB::GetTBInfo, vBooths);
}

// Earlier entries stay in front, so the return value, not the size of the vector, tells how many
// are new.
int VeskHelperEx::GetBF(FeatureId id, const FeatType& type, VeskReader* pReader,
                        std::vector<BFInfo>& vForks) {
  return AppendListOf(id, type, pReader, KivSymbol::RECORD_TYPE_BIFURCATION, &AttrBF::GetBFInfo,
                      vForks);
}

int VeskHelperEx::GetTrafficSignal(FeatureId id, const FeatType& type, VeskReader* pReader,
                                   std::vector<TSInfo>& vSignals) {
  return AppendListOf(id, type, pReader, KivSymbol::RECORD_TYPE_TRAFFICSIGNAL, &AttrTS::GetTSInfo,
                      vSignals);
}

int VeskHelperEx::GetJunctionView(FeatureId id, const FeatType& type, VeskReader* pReader,
                                  std::vector<JunctionViewInfo>& vViews) {
  return AppendListOf(id, type, pReader, KivSymbol::RECORD_TYPE_JUNCTIONVIEW, &AttrJV::GetJVInfo,
                      vViews);
}

int VeskHelperEx::GetLaneConnectivity(FeatureId id, const FeatType& type, VeskReader* pReader,
                                      std::vector<LCInfo>& vConnections) {
  return AppendListOf(id, type, pReader, KivSymbol::RECORD_TYPE_LANECONNECTIVITY,
                      &AttrLC::GetLCInfo, vConnections);
}

// The direction of the edge picks one of the two stored lists; the other is not added.
int VeskHelperEx::GetRawTMCId(DirectedEdgeId edge, const FeatType& type, VeskReader* pReader,
                              std::vector<TmcId>& vLocations) {
  const auto get = edge.IsForward() ? &AttrTmcId::GetFwdTmcIds : &AttrTmcId::GetBkdTmcIds;
  return AppendListOf(edge.m_id, type, pReader, KivSymbol::ATTRNAME_TMC_ID, get, vLocations);
}

int VeskHelperEx::GetRoadSpeedLimit(FeatureId id, VeskReader* pReader,
                                    std::vector<SpeedLimit>& vLimits) {
  const int nCount =
      AppendListOf(id, GetFeatType(id, pReader), pReader, KivSymbol::ATTRNAME_SPEED_LIMIT,
                   &AttrSpeedLimit::GetSpeedLimits, vLimits);
  // Brings the new limits to the front and keeps the order inside both groups: with a, b in the
  // vector and c, d read, the result is c, d, a, b. The first nCount entries are thus this
  // feature's.
  std::rotate(vLimits.begin(), vLimits.end() - nCount, vLimits.end());
  return nCount;
}

// The first limit that covers the edge's direction wins, whether it holds for both directions or
// for this one, so the stored order decides between several. The answer is -1 when none fits.
int VeskHelperEx::GetRoadSpeedLimit(DirectedEdgeId edge, VeskReader* pReader) {
  std::vector<SpeedLimit> vLimits;
  GetRoadSpeedLimit(edge.m_id, pReader, vLimits);
  const uint8_t nDirection = edge.IsForward() ? SpeedLimit::kForward : SpeedLimit::kBackward;
  for (const SpeedLimit& limit : vLimits) {
    if (limit.m_nDirection == SpeedLimit::kBothDirections || limit.m_nDirection == nDirection) {
      return limit.m_nSpeed;
    }
  }
  return -1;
}

// Starts from an empty vector, so a vector used again for the next feature does not pile up lanes.
int VeskHelperEx::GetLaneInfo(FeatureId id, const FeatType& type, VeskReader* pReader,
                              std::vector<LaneInformation>& vLanes) {
  vLanes.clear();
  return AppendListOf(id, type, pReader, kLaneInformationName, &AttrLaneInfo::GetLaneInformation,
                      vLanes);
}

int VeskHelperEx::GetLaneDivider(FeatureId id, const FeatType& type, VeskReader* pReader,
                                 std::vector<unsigned char>& vDividers) {
  vDividers.clear();
  return AppendListOf(id, type, pReader, kLaneInformationName, &AttrLaneInfo::GetLaneDivider,
                      vDividers);
}

// The old size marks where the new records start, so the filter leaves the caller's earlier ones
// alone. The answer counts the records kept, which can be fewer than are stored.
int VeskHelperEx::GetFeatureCtInfos(FeatureId id, std::vector<CTInfo>& vRecords,
                                    const FeatType& type, VeskReader* pReader) {
  const size_t nFirst = vRecords.size();
  AppendListOf(id, type, pReader, KivSymbol::RECORD_TYPE_CONNECTTYPE, &AttrCT::GetCTInfo, vRecords);
  return KeepThoseAtEnds(vRecords, nFirst);
}

int VeskHelperEx::GetDirectedEdgeCtInfos(DirectedEdgeId edge, std::vector<CTInfo>& vRecords,
                                         const FeatType& type, VeskReader* pReader) {
  // CountEndsAlong works on the whole vector, so leftovers of another edge would be swapped and
  // counted as well.
  vRecords.clear();
  GetFeatureCtInfos(edge.m_id, vRecords, type, pReader);
  return CountEndsAlong(edge, vRecords);
}

int VeskHelperEx::GetFeatureGsInfos(FeatureId id, std::vector<GSInfo>& vRecords,
                                    const FeatType& type, VeskReader* pReader) {
  const size_t nFirst = vRecords.size();
  AppendListOf(id, type, pReader, KivSymbol::RECORD_TYPE_GRADESEPARATOR, &AttrGS::GetGSInfo,
               vRecords);
  return KeepThoseAtEnds(vRecords, nFirst);
}

// Takes the same steps as GetDirectedEdgeCtInfos, in the same order: clear, read and filter, then
// swap the ends for a backward edge.
int VeskHelperEx::GetDirectedEdgeGsInfos(DirectedEdgeId edge, std::vector<GSInfo>& vRecords,
                                         const FeatType& type, VeskReader* pReader) {
  vRecords.clear();
  GetFeatureGsInfos(edge.m_id, vRecords, type, pReader);
  return CountEndsAlong(edge, vRecords);
}
