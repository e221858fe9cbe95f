/*
 * Answers single questions about one feature, such as its class, speed, length, angle or traffic
 * direction. Many getters just pass an attribute name and a member function to FactOf, which gives
 * a fallback when the reader or the value is missing. Several yes-or-no flags come instead as
 * characters of one shared string, read through FlagAt. Functions that take a DirectedEdgeId turn
 * the stored direction round when the edge runs backward. Nothing is kept between calls.
 */
#include <optional>

#include "common/attr/basic/attr_priority.h"
#include "common/attr/basic/attr_simple_value_string.h"
#include "common/attr/basic/attr_speed.h"
#include "common/attr/road/attr_lanes.h"
#include "common/attr/road/attr_road_kind.h"
#include "common/attr/road/attr_road_measures.h"
#include "common/attr/road/attr_traffic_rules.h"
#include "common/attr/road/route_attrs_value.h"
#include "common/attr/vesk_symbol.h"
#include "road_attribute.h"
#include "utility/route/shortcut_common.h"
#include "utility/route/vesk_helper_ex.h"

namespace {

// The places of the flags in the simple value string.
constexpr unsigned kFerryPlace = 0;
constexpr unsigned kUnpavedPlace = 2;
// Tunnel and bridge share this place, 'T' for one and 'B' for the other, so a feature cannot be
// reported as both.
constexpr unsigned kStructurePlace = 3;
constexpr unsigned kTollPlace = 4;
constexpr unsigned kDriveSidePlace = 11;

constexpr int kSlowestPromotedCategory = 11;

// Empty when the feature has no flag string. An empty optional equals no character, so the callers
// that compare with == answer false without a check of their own.
std::optional<BYTE> FlagAt(FeatureId id, const FeatType& type, VeskReader* pReader,
                           unsigned nPlace) {
  const auto* pFlags =
      ValueOf<AttrSimpleValueString>(id, type, pReader, KivSymbol::ATTR_KEY_SIMPLEVALUE);
  return pFlags ? std::optional(pFlags->GetValue(nPlace)) : std::nullopt;
}

// A speed of 0, which is also the fallback for a missing attribute, gives a time of 0 and avoids
// the division. No unit is converted: length 100 at speed 20 gives 5.
double TravelTime(double dLength, uint8_t nSpeed) { return nSpeed == 0 ? 0 : dLength / nSpeed; }

}  // namespace

FeatType VeskHelperEx::GetFeatType(FeatureId id, VeskReader* pReader) {
  return pReader ? pReader->GetFeatType(id) : FeatType();
}

// Agrees with RouteAttrAccess::GetShortcutLevel, which is above 0 for the same features.
bool VeskHelperEx::IsShortcut(FeatureId id, VeskReader* pReader) {
  return ShortcutCommon::GetFeatureScLevel(id, pReader) > ShortcutCommon::kBaseLevel;
}

bool VeskHelperEx::IsBaseEdge(FeatureId id, VeskReader* pReader) {
  return GetFeatType(id, pReader) == KivSymbol::RECORD_TYPE_ROAD;
}

// Asks only whether the value is there, so the general AttrValue interface is enough and the
// content is not read.
bool VeskHelperEx::IsFeatureContainPartialPolyLine(FeatureId id, const FeatType& type,
                                                   VeskReader* pReader) {
  return ValueOf<AttrValue>(id, type, pReader, VeskSymbol::PARTIAL_POLYLINE) != nullptr;
}

// True as soon as the attribute exists. GetFeatureCtInfos reads the same attribute but drops
// entries that lie at neither end, so it may still count 0 for such a feature.
bool VeskHelperEx::IsFeatureHasRestriction(FeatureId id, const FeatType& type,
                                           VeskReader* pReader) {
  return ValueOf<AttrValue>(id, type, pReader, KivSymbol::RECORD_TYPE_CONNECTTYPE) != nullptr;
}

// Whatever differs from 'N' counts as yes, while a missing flag string is taken as 'N' and gives
// false.
bool VeskHelperEx::IsFeatureContainFerries(FeatureId id, const FeatType& type,
                                           VeskReader* pReader) {
  return FlagAt(id, type, pReader, kFerryPlace).value_or('N') != 'N';
}

bool VeskHelperEx::IsFeatureUnpavedRoad(FeatureId id, const FeatType& type, VeskReader* pReader) {
  return FlagAt(id, type, pReader, kUnpavedPlace) == '1';
}

bool VeskHelperEx::IsFeatureTypeTunnel(FeatureId id, const FeatType& type, VeskReader* pReader) {
  return FlagAt(id, type, pReader, kStructurePlace) == 'T';
}

bool VeskHelperEx::IsFeatureTypeBridge(FeatureId id, const FeatType& type, VeskReader* pReader) {
  return FlagAt(id, type, pReader, kStructurePlace) == 'B';
}

// Keeps the rule of the ferry flag: 'Y' or '1' would both give true, 'N' or no string false.
bool VeskHelperEx::IsFeatureContainTolls(FeatureId id, const FeatType& type, VeskReader* pReader) {
  return FlagAt(id, type, pReader, kTollPlace).value_or('N') != 'N';
}

// Hands on the stored character undecoded; 0 stands for a missing flag string.
uint8_t VeskHelperEx::GetDriveSideFlag(FeatureId id, const FeatType& type, VeskReader* pReader) {
  return FlagAt(id, type, pReader, kDriveSidePlace).value_or(0);
}

// A missing value gives kUnknownCode, as in the two getters that follow, so callers have to
// compare with that constant and not with 0.
uint8_t VeskHelperEx::GetRoadType(FeatureId id, const FeatType& type, VeskReader* pReader) {
  return FactOf<uint8_t>(id, type, pReader, KivSymbol::ATTRNAME_RT, &AttrRoadType::GetType,
                         kUnknownCode);
}

uint8_t VeskHelperEx::GetRoadSubType(FeatureId id, const FeatType& type, VeskReader* pReader) {
  return FactOf<uint8_t>(id, type, pReader, KivSymbol::ATTRNAME_RST, &AttrRoadSubType::GetType,
                         kUnknownCode);
}

uint8_t VeskHelperEx::GetSpeedCategory(FeatureId id, const FeatType& type, VeskReader* pReader) {
  return FactOf<uint8_t>(id, type, pReader, KivSymbol::ATTRNAME_SPEED_CATEGORY,
                         &AttrSpeed::GetCategory, kUnknownCode);
}

// A missing class gives -1, which GetOptimizedFeatureFc passes on unchanged.
int VeskHelperEx::GetFeatureFc(FeatureId id, const FeatType& type, VeskReader* pReader) {
  return FactOf<int>(id, type, pReader, KivSymbol::ATTRNAME_FC, &AttrPriority::GetDisplayClass, -1);
}

// Turns class 1 into 2 when the speed category is at most 11. Class 1 with category 11 gives 2,
// with category 12 it stays 1, and class 3 stays 3 whatever its speed. The category is read for
// class 1 only. If it is missing, kUnknownCode is compared with the limit, so a change of that
// constant can change this answer.
int VeskHelperEx::GetOptimizedFeatureFc(FeatureId id, const FeatType& type, VeskReader* pReader) {
  const int nClass = GetFeatureFc(id, type, pReader);
  return nClass == 1 && GetSpeedCategory(id, type, pReader) <= kSlowestPromotedCategory ? 2
                                                                                        : nClass;
}

// A missing length gives -1 and so stays apart from a stored 0. The tunnel, bridge and freeway
// lengths fall back to 0 instead.
int VeskHelperEx::GetFeatureLength(FeatureId id, const FeatType& type, VeskReader* pReader) {
  return FactOf<int>(id, type, pReader, KivSymbol::ATTRNAME_DISTANCE,
                     &AttrRoadDistance::GetDistance, -1);
}

int VeskHelperEx::GetFeatureAngle(FeatureId id, const FeatType& type, VeskReader* pReader,
                                  bool bForward) {
  // The two getters have the same signature, so one pointer can hold either and a single FactOf
  // call serves both directions.
  const auto get = bForward ? &AttrRoadAngle::GetForwardAngle : &AttrRoadAngle::GetBackwardAngle;
  return FactOf<int>(id, type, pReader, KivSymbol::ATTRNAME_ROAD_ANGLE, get, -1);
}

bool VeskHelperEx::IsFeatureTypeFreeway(FeatureId id, const FeatType& type, VeskReader* pReader) {
  return IsHighwayRoadType(GetRoadType(id, type, pReader));
}

int VeskHelperEx::GetLaneNumber(FeatureId id, const FeatType& type, VeskReader* pReader) {
  return FactOf<int>(id, type, pReader, kLaneInformationName, &AttrLaneInfo::LaneCount);
}

// Takes the speed from the speed category attribute, while GetShortcutTravelTime takes it from the
// one that GetSpeed reads. The length is the caller's and is not checked against the feature.
double VeskHelperEx::GetTravelTime(FeatureId id, const FeatType& type, VeskReader* pReader,
                                   double dLength) {
  const auto nSpeed =
      FactOf<uint8_t>(id, type, pReader, KivSymbol::ATTRNAME_SPEED_CATEGORY, &AttrSpeed::GetSpeed);
  return TravelTime(dLength, nSpeed);
}

uint8_t VeskHelperEx::GetSpeed(FeatureId id, const FeatType& type, VeskReader* pReader) {
  return FactOf<uint8_t>(id, type, pReader, KivSymbol::ATTRNAME_ROUT_SPEED, &AttrSpeed::GetSpeed);
}

uint32_t VeskHelperEx::GetTunnelLength(FeatureId id, const FeatType& type, VeskReader* pReader) {
  return FactOf<uint32_t>(id, type, pReader, KivSymbol::ATTRNAME_TUNNEL_LENGTH,
                          &AttrRoadDistance::GetDistance);
}

uint32_t VeskHelperEx::GetBridgeLength(FeatureId id, const FeatType& type, VeskReader* pReader) {
  return FactOf<uint32_t>(id, type, pReader, KivSymbol::ATTRNAME_BRIDGE_LENGTH,
                          &AttrRoadDistance::GetDistance);
}

uint32_t VeskHelperEx::GetFreewayLength(FeatureId id, const FeatType& type, VeskReader* pReader) {
  return FactOf<uint32_t>(id, type, pReader, KivSymbol::ATTRNAME_FREEWAY_LENGTH,
                          &AttrRoadDistance::GetDistance);
}

// A shortcut answers from an attribute of its own, not from the flag string that
// IsFeatureUnpavedRoad reads. A missing attribute gives false, here and in the three getters that
// follow.
bool VeskHelperEx::IsShortcutContainUnpavedRoad(FeatureId id, const FeatType& type,
                                                VeskReader* pReader) {
  return FactOf<bool>(id, type, pReader, KivSymbol::ATTRNAME_UNPAVEDROAD, &AttrExistance::Exist);
}

bool VeskHelperEx::IsShortcutContainFerries(FeatureId id, const FeatType& type,
                                            VeskReader* pReader) {
  return FactOf<bool>(id, type, pReader, KivSymbol::ATTRNAME_FERRY, &AttrExistance::Exist);
}

bool VeskHelperEx::IsShortcutIntersection(FeatureId id, const FeatType& type, VeskReader* pReader) {
  return FactOf<bool>(id, type, pReader, KivSymbol::ATTRNAME_INTERSECTION, &AttrExistance::Exist);
}

bool VeskHelperEx::IsShortcutContainTolls(FeatureId id, const FeatType& type, VeskReader* pReader) {
  return FactOf<bool>(id, type, pReader, KivSymbol::ATTRNAME_TOLL, &AttrExistance::Exist);
}

uint32_t VeskHelperEx::GetSCDriveSideFlag(FeatureId id, const FeatType& type, VeskReader* pReader) {
  return FactOf<uint32_t>(id, type, pReader, KivSymbol::ATTRNAME_DRIVE_SIDE_FLAG,
                          &AttrDriveSide::GetDriveSideFlag);
}

double VeskHelperEx::GetShortcutTravelTime(FeatureId id, const FeatType& type, VeskReader* pReader,
                                           double dLength) {
  return TravelTime(dLength, GetSpeed(id, type, pReader));
}

// Without the attribute the result is a default RoadTrafficFlow, which a caller cannot tell from a
// stored value with the same fields.
RoadTrafficFlow VeskHelperEx::GetFeatureTrafficFlow(FeatureId id, const FeatType& type,
                                                    VeskReader* pReader) {
  const auto* pFlow = ValueOf<AttrDF>(id, type, pReader, KivSymbol::ATTRNAME_TRAFFIC_FLOW);
  if (!pFlow) return {};
  return {pFlow->GetDirection(), pFlow->IsThroughTraffic(), pFlow->IsHov()};
}

// The stored direction is relative to the feature, so it is reversed for an edge that runs against
// it. The other two fields are left alone.
RoadTrafficFlow VeskHelperEx::GetDirectedEdgeTrafficFlow(DirectedEdgeId edge, const FeatType& type,
                                                         VeskReader* pReader) {
  RoadTrafficFlow flow = GetFeatureTrafficFlow(edge.m_id, type, pReader);
  if (!edge.IsForward()) {
    flow.m_nDirection = static_cast<uint8_t>(GetReverseTrafficFlow(flow.m_nDirection));
  }
  return flow;
}

// The reader is not needed, since the caller has already fetched the value, as RouteAttrAccess
// does.
int VeskHelperEx::GetTrafficDirectionFlow(DirectedEdgeId edge, VeskReader*,
                                          const RouteAttrsValue& value) {
  const int nFlow = value.GetTrafficDirectionFlow();
  return edge.IsForward() ? nFlow : GetReverseTrafficFlow(nFlow);
}

// Swaps forward and backward, keeps 0, and turns whatever else comes in into kTwoWayFlow.
// Reversing twice therefore restores 0, forward and backward, but not an unlisted code.
int VeskHelperEx::GetReverseTrafficFlow(int nFlow) {
  switch (nFlow) {
    case 0:
      return 0;
    case kForwardFlow:
      return kBackwardFlow;
    case kBackwardFlow:
      return kForwardFlow;
    default:
      return kTwoWayFlow;
  }
}
