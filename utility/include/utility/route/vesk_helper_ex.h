// Reads single facts of roads and shortcuts through a reader, as plain values, and gathers them
// into the parts of route records.
//
// Attributes are looked up in the feature type that is passed. One that is missing, damaged or of
// an unexpected kind gives the function's default, and so does a null reader. Unless a comment says
// otherwise, the default is zero, false or empty, and a list is appended to and the result is the
// number of entries added.
//
// The helper keeps no state: it is as thread-safe as the reader that it is given.
#pragma once

#include <iosfwd>
#include <map>
#include <string>
#include <vector>

#include "common/base/feature_id.h"
#include "common/route/edge_restrictions.h"
#include "engine/file/feat_type.h"
#include "utility/route/road_records.h"

class OutputStream;
class RouteAttrsValue;
class StreetAddressEx;
class VeskReader;
struct BFInfo;
struct BinBandHull;
struct BinRectangle;
struct CTInfo;
struct FcShortcutCombinedAttrsEx;
struct GRADE_LEVEL;
struct GSInfo;
struct JunctionViewInfo;
struct LaneInformation;
struct LCInfo;
struct MandatoryAttr;
struct ShortcutCombinedAttrs;
struct SpeedLimit;
struct SPInfo;
struct SRInfo;
struct TBInfo;
struct TmcId;
struct TSInfo;

class VeskHelperEx {
 public:
  static constexpr uint8_t kUnknownCode = 255;

  // ---- The kind of a feature ----

  static FeatType GetFeatType(FeatureId id, VeskReader* pReader);
  static bool IsShortcut(FeatureId id, VeskReader* pReader);
  static bool IsBaseEdge(FeatureId id, VeskReader* pReader);
  static bool IsFeatureContainPartialPolyLine(FeatureId id, const FeatType& type,
                                              VeskReader* pReader);
  static bool IsFeatureHasRestriction(FeatureId id, const FeatType& type, VeskReader* pReader);
  static bool IsFeatureHasUplink(FeatureId, const FeatType&, VeskReader*) { return false; }

  // ---- The flags in a road's simple value string ----

  static bool IsFeatureContainFerries(FeatureId id, const FeatType& type, VeskReader* pReader);
  static bool IsFeatureUnpavedRoad(FeatureId id, const FeatType& type, VeskReader* pReader);
  static bool IsFeatureTypeTunnel(FeatureId id, const FeatType& type, VeskReader* pReader);
  static bool IsFeatureTypeBridge(FeatureId id, const FeatType& type, VeskReader* pReader);
  static bool IsFeatureContainTolls(FeatureId id, const FeatType& type, VeskReader* pReader);
  // The character itself, whose two low bits are the flag.
  static uint8_t GetDriveSideFlag(FeatureId id, const FeatType& type, VeskReader* pReader);

  // ---- Single facts of roads ----

  // These three default to kUnknownCode.
  static uint8_t GetRoadType(FeatureId id, const FeatType& type, VeskReader* pReader);
  static uint8_t GetRoadSubType(FeatureId id, const FeatType& type, VeskReader* pReader);
  static uint8_t GetSpeedCategory(FeatureId id, const FeatType& type, VeskReader* pReader);

  // These five default to -1.
  static int GetFeatureFc(FeatureId id, const FeatType& type, VeskReader* pReader);
  // A road of class 1 counts as class 2 unless it is slow.
  static int GetOptimizedFeatureFc(FeatureId id, const FeatType& type, VeskReader* pReader);
  static int GetFeatureLength(FeatureId id, const FeatType& type, VeskReader* pReader);
  static int GetFeatureAngle(FeatureId id, const FeatType& type, VeskReader* pReader,
                             bool bForward);
  // The first limit that holds in the edge's direction.
  static int GetRoadSpeedLimit(DirectedEdgeId edge, VeskReader* pReader);

  static bool IsFeatureTypeFreeway(FeatureId id, const FeatType& type, VeskReader* pReader);
  static int GetLaneNumber(FeatureId id, const FeatType& type, VeskReader* pReader);
  // 0 also for a speed of 0.
  static double GetTravelTime(FeatureId id, const FeatType& type, VeskReader* pReader,
                              double dLength);

  // ---- Single facts of shortcuts ----

  static uint8_t GetSpeed(FeatureId id, const FeatType& type, VeskReader* pReader);
  static uint32_t GetTunnelLength(FeatureId id, const FeatType& type, VeskReader* pReader);
  static uint32_t GetBridgeLength(FeatureId id, const FeatType& type, VeskReader* pReader);
  static uint32_t GetFreewayLength(FeatureId id, const FeatType& type, VeskReader* pReader);
  static bool IsShortcutContainUnpavedRoad(FeatureId id, const FeatType& type, VeskReader* pReader);
  static bool IsShortcutContainFerries(FeatureId id, const FeatType& type, VeskReader* pReader);
  static bool IsShortcutIntersection(FeatureId id, const FeatType& type, VeskReader* pReader);
  static bool IsShortcutContainTolls(FeatureId id, const FeatType& type, VeskReader* pReader);
  static uint32_t GetSCDriveSideFlag(FeatureId id, const FeatType& type, VeskReader* pReader);
  // 0 also for a speed of 0.
  static double GetShortcutTravelTime(FeatureId id, const FeatType& type, VeskReader* pReader,
                                      double dLength);

  // ---- Traffic flow. For a directed edge, forward is the edge's own direction. ----

  static RoadTrafficFlow GetFeatureTrafficFlow(FeatureId id, const FeatType& type,
                                               VeskReader* pReader);
  static RoadTrafficFlow GetDirectedEdgeTrafficFlow(DirectedEdgeId edge, const FeatType& type,
                                                    VeskReader* pReader);
  static int GetTrafficDirectionFlow(DirectedEdgeId edge, VeskReader* pReader,
                                     const RouteAttrsValue& value);
  // A number that is no flow becomes two-way.
  static int GetReverseTrafficFlow(int nFlow);

  // ---- Links between edges ----

  // The next road of the junction at the last shape point, or at the first.
  static bool GetEdgeRef(FeatureId id, DirectedEdgeId& edge, bool bForward, VeskReader* pReader);
  // Fills in the other roads of the junction that an edge leads to, as many as fit.
  static int GetConnectedEdges(DirectedEdgeId edge, ConnectedEdges& aEdges, VeskReader* pReader);
  // Appends the way back along the edges from `nFirst` up to, but without, `nLast`.
  static void ReverseDirectedEdges(const EdgeChain& vEdges, size_t nFirst, size_t nLast,
                                   EdgeChain& vReversed);

  // ---- Lists that stay the reader's, until it reads the same attribute again ----

  static int GetDownlinks(FeatureId id, const FeatType& type, VeskReader* pReader,
                          const DirectedEdgeId** ppEdges);
  static int GetBaseDownlinks(FeatureId id, const FeatType& type, VeskReader* pReader,
                              const DirectedEdgeId** ppEdges);
  static int GetSignPostRelationShipEx(FeatureId id, const FeatType& type, VeskReader* pReader,
                                       const SPInfo** ppSignposts);
  static int GetSignPostRelationShip(FeatureId id, const FeatType& type, VeskReader* pReader,
                                     const SRInfo** ppSigns);

  // ---- Lists that are copied ----

  static int GetTollBooth(FeatureId id, VeskReader* pReader, std::vector<TBInfo>& vBooths);
  static int GetBF(FeatureId id, const FeatType& type, VeskReader* pReader,
                   std::vector<BFInfo>& vForks);
  static int GetTrafficSignal(FeatureId id, const FeatType& type, VeskReader* pReader,
                              std::vector<TSInfo>& vSignals);
  static int GetJunctionView(FeatureId id, const FeatType& type, VeskReader* pReader,
                             std::vector<JunctionViewInfo>& vViews);
  static int GetLaneConnectivity(FeatureId id, const FeatType& type, VeskReader* pReader,
                                 std::vector<LCInfo>& vConnections);
  static int GetRawTMCId(DirectedEdgeId edge, const FeatType& type, VeskReader* pReader,
                         std::vector<TmcId>& vLocations);
  static int GetSpeedCamera(FeatureId id, const FeatType& type, VeskReader* pReader,
                            std::vector<SpeedCamera>& vCameras);
  // Inserts at the front.
  static int GetRoadSpeedLimit(FeatureId id, VeskReader* pReader, std::vector<SpeedLimit>& vLimits);
  // Both replace the list.
  static int GetLaneInfo(FeatureId id, const FeatType& type, VeskReader* pReader,
                         std::vector<LaneInformation>& vLanes);
  static int GetLaneDivider(FeatureId id, const FeatType& type, VeskReader* pReader,
                            std::vector<unsigned char>& vDividers);

  // The restrictions and the crossings that lie at an end of the road.
  static int GetFeatureCtInfos(FeatureId id, std::vector<CTInfo>& vRecords, const FeatType& type,
                               VeskReader* pReader);
  static int GetFeatureGsInfos(FeatureId id, std::vector<GSInfo>& vRecords, const FeatType& type,
                               VeskReader* pReader);
  // The same in place of the list, with the ends counted along the edge's direction.
  static int GetDirectedEdgeCtInfos(DirectedEdgeId edge, std::vector<CTInfo>& vRecords,
                                    const FeatType& type, VeskReader* pReader);
  static int GetDirectedEdgeGsInfos(DirectedEdgeId edge, std::vector<GSInfo>& vRecords,
                                    const FeatType& type, VeskReader* pReader);

  // ---- Streets, from a road's address ----

  // The official streets, and those followed by the alternate ones. Both give -1 for none.
  static int GetStreetONAddress(FeatureId id, const FeatType& type, VeskReader* pReader,
                                std::vector<StreetAddressEx>& vStreets);
  static int GetStreetAddress(FeatureId id, const FeatType& type, VeskReader* pReader,
                              std::vector<StreetAddressEx>& vStreets);
  // The first name and all names, in the order of StreetNameType.
  static std::string GetStreetNameEx(FeatureId id, const FeatType& type, VeskReader* pReader);
  static int GetStreetNameEx(FeatureId id, const FeatType& type,
                             std::vector<NAV_StreetName>& vNames, VeskReader* pReader);
  static void PushItemsToVNAV_StreetName(const StreetAddressEx* pStreets, int nCount,
                                         std::vector<NAV_StreetName>& vNames, StreetNameType eType);
  // Names belong to streets; a road has none of its own.
  static std::string GetStreetName(FeatureId, const FeatType&, VeskReader*) { return {}; }
  // The first house number of the road's official streets.
  static std::string GetDoorNum(FeatureId id, const FeatType& type, VeskReader* pReader);

  // ---- Shapes ----

  // False, and the unset point, for a feature without a shape.
  static bool GetShapeLineFirstPoint(FeatureId id, const FeatType& type, VeskReader* pReader,
                                     BinPoint& point);
  static bool GetShapeLineLastPoint(FeatureId id, const FeatType& type, VeskReader* pReader,
                                    BinPoint& point);
  // -1 without a line of two points or more. The form without a type is for roads.
  static int GetShapePoints(FeatureId id, const FeatType& type, std::vector<BinPoint>& vPoints,
                            VeskReader* pReader);
  static int GetShapePoints(FeatureId id, std::vector<BinPoint>& vPoints, VeskReader* pReader);
  // The same in driving order, but 0 for a type that has no lines.
  static int GetDirectedEdgeShapePoints(DirectedEdgeId edge, std::vector<BinPoint>& vPoints,
                                        const FeatType& type, VeskReader* pReader);
  // Replaces the list. 1 for a feature that is no area, and -1 when its points cannot be read.
  static int GetShapeRingPoints(FeatureId id, const FeatType& type, std::vector<BinPoint>& vPoints,
                                VeskReader* pReader);
  // Counts how often each coordinate occurs.
  static void InsertMapData(const std::vector<BinPoint>& vPoints, std::map<int, int>& longitudes,
                            std::map<int, int>& latitudes);

  // ---- Queries ----

  // The names of the provinces that meet a shape, as the file tags of a query: each followed by a
  // comma, and one NUL at the end. `strTags` is untouched when provinces have no names.
  static void GetTagsByRect(const BinRectangle& box, std::string& strTags, VeskReader* pReader);
  static void GetTagsByBandHull(const BinBandHull& corridor, std::string& strTags,
                                VeskReader* pReader);
  // The roads in the square that reaches `nDistance` coordinate units from a point to each side.
  static void QueryBaseEdges(BinPoint center, int nDistance, std::vector<FeatureId>& vRoads,
                             VeskReader* pReader);

  // ---- The parts of route records. What a function has no source for is left as it is. ----

  // All but the bits that announce blocks.
  static void GetBaseEdgeCombinedAttrs(FeatureId id, BaseEdgeCombinedAttrs& word,
                                       VeskReader* pReader);
  static void GetFcShortcutCombinedAttrs(FeatureId id, const FeatType& type,
                                         ShortcutCombinedAttrs& word, VeskReader* pReader);
  static void GetBaseEdgeCombinedAttrsEx(FeatureId id, const RouteAttrsValue& value,
                                         BaseEdgeCombinedAttrsEx& word, bool& bThroughTraffic);
  // Expands the shortcut, which ends the life of a `value` that is the reader's.
  static void GetShortcutCombinedAttrsEx(FeatureId id, const RouteAttrsValue& value,
                                         FcShortcutCombinedAttrsEx& word, bool& bThroughTraffic,
                                         VeskReader* pReader);

  // The connected edges, the length and the angles.
  static void GetMandatoryAttr(FeatureId id, const FeatType& type, MandatoryAttr& header,
                               VeskReader* pReader);
  // Gives whether the distance is to be added to `nOwn`.
  static bool CalculateFeatureIdDelta(uint32_t nOwn, uint32_t nOther, uint32_t& nDelta);

  // The lists are left sorted by id. Without `timeInfo`, no restriction is time-dependent.
  static void ConvertRestriction(const std::vector<CTInfo>& vRecords, RestrictionList& vToEnd,
                                 RestrictionList& vFromEnd, TimeRelatedInfo& timeInfo);
  static void ConvertRestriction(const std::vector<CTInfo>& vRecords, RestrictionList& vToEnd,
                                 RestrictionList& vFromEnd);
  static void GetBaseEdgeRestrictions(FeatureId id, const FeatType& type, RestrictionList& vToEnd,
                                      RestrictionList& vFromEnd, TimeRelatedInfo& timeInfo,
                                      VeskReader* pReader);
  static void GetBaseEdgeRestrictions(FeatureId id, RestrictionList& vToEnd,
                                      RestrictionList& vFromEnd, VeskReader* pReader);
  static void GetTimeZone(FeatureId id, const FeatType& type, VeskReader* pReader,
                          TimeRelatedInfo& timeInfo);

  static void GetBaseEdgeGradeLevel(FeatureId id, const FeatType& type, GRADE_LEVEL& levels,
                                    VeskReader* pReader);
  // The status 0 without an up link.
  static void GetBaseEdgeUpLink(FeatureId id, const FeatType& type, uint8_t& nStatus,
                                FeatureId& upLink, VeskReader* pReader);
  static int CalcSpeedCategory(double dSpeed);

  // ---- Text for people to read ----

  // False when the stream does not take it.
  static bool RouteAttrToKiv(FeatureId id, const RouteAttrsValue& value, OutputStream* pOut,
                             VeskReader* pReader);
  // Lines of comma-separated numbers: one for each point; one with the number of points and the
  // length that they measure; one with that number and the length of the route attributes.
  static void ShapePointsToStatistics(FeatureId id, const std::vector<BinPoint>& vPoints,
                                      std::ostream& out);
  static void ShapePointsToStatistics_AFLF(FeatureId id, const std::vector<BinPoint>& vPoints,
                                           std::ostream& out, VeskReader* pReader);
  static void ShapePointsToStatistics_RF(FeatureId id, const std::vector<BinPoint>& vPoints,
                                         std::ostream& out, VeskReader* pReader);
  // Writes nothing.
  static bool OutputDirecetedEdgeShapePoints(DirectedEdgeId, VeskReader*) { return true; }
};
