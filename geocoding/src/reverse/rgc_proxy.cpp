// Finding the roads nearest to a position.
#include "quilo/geocoding/rgc_proxy.h"

#include <algorithm>
#include <boost/container/small_vector.hpp>
#include <cmath>
#include <utility>

#include "common/geometry/common_method.h"
#include "common/geometry/ground_plane.h"
#include "common/geometry/meridian_boxes.h"
#include "config/config_handle.h"
#include "engine/query/result_set.h"
#include "engine/reader/vesk_reader.h"
#include "engine/reader/vesk_reader_impl.h"
#include "quilo/geocoding/feature_types.h"
#include "quilo/geocoding/name_case.h"
#include "quilo/geocoding/positions.h"
#include "quilo/service/config_names.h"
#include "road_memo.h"
#include "utility/text/geocode_string_utils.h"

namespace quilo {
namespace {

constexpr double kMetersPerDegree = 111319.49079327357;
constexpr double kMetersPerKilometer = 1000.0;
constexpr double kFirstHalfHeight = 0.00044915764526050204;  // 50 metres, in degrees
constexpr double kBoxGrowth = 1.7;

constexpr int32_t kQuarterTurn = 90;
constexpr int32_t kFullTurn = 360;

constexpr int32_t kRampSubRoadType = 5;
constexpr char kRampName[] = "RAMP";

// Roads of more points than this are rare, and are measured on the heap.
constexpr size_t kUsualPointCount = 32;

struct CRgcDataCmp {
  template <class Record>
  bool operator()(const Record& pA, const Record& pB) const {
    const int nOrder = pA->m_strStreetName.compare(pB->m_strStreetName);
    return nOrder != 0 ? nOrder < 0 : pA->m_dDistance < pB->m_dDistance;
  }
};

// Roads as near as each other, as those that meet where the position is, come in the order of their
// names in upper case, which does not depend on how the map spells them.
struct CRgcDataDistanceLess {
  template <class Record>
  bool operator()(const Record& pA, const Record& pB) const {
    if (pA->m_dDistance != pB->m_dDistance) return pA->m_dDistance < pB->m_dDistance;
    return CompareInUpperCase(pA->m_strStreetName, pB->m_strStreetName) < 0;
  }
};

// Near the 180th meridian, a box on each side.
MeridianBoxes BoxesAround(const BaseDoubleLatLon& center, double dHalfHeight, double dHalfWidth) {
  const auto units = [](double dDegrees) {
    return RoundToInt32(dDegrees * BinPoint::kUnitsPerDegree);
  };
  return BoxesOfSpan(units(center.m_dLat - dHalfHeight), units(center.m_dLat + dHalfHeight),
                     units(center.m_dLon - dHalfWidth), units(center.m_dLon + dHalfWidth));
}

// In whole degrees clockwise from north, from 0 to 359.
int32_t CompassBearing(const BaseDoubleLatLon& from, const BaseDoubleLatLon& to) {
  const double dMidLatitude = (from.m_dLat + to.m_dLat) / 2 * kRadiansPerDegree;
  const double dEastward = NearSideLongitude(to.m_dLon, from.m_dLon) - from.m_dLon;
  const double dFromEast = std::atan2(to.m_dLat - from.m_dLat, dEastward * std::cos(dMidLatitude));
  const int32_t nBearing = TruncateToInt32(kQuarterTurn - dFromEast * kDegreesPerRadian);
  return (nBearing + kFullTurn) % kFullTurn;
}

using DescriptionMemo = RoadMemo<FeatureId, VeskRevGCData, 4096>;  // about a megabyte

// All that the map says of a road but its shape. It lasts until the next is asked for.
const VeskRevGCData& DescribeRoad(VeskReader& reader, const VeskRevGCData::AttrIds& ids,
                                  FeatureId roadId) {
  return reader.Impl().GetMemo<DescriptionMemo>().Get(roadId, [&] {
    VeskRevGCData road(ids);
    road.m_featureId = roadId;
    road.ReadRouteAttr(&reader);
    road.ReadRoadAddress(&reader);
    return road;
  });
}

}  // namespace

bool RgcProxy::Initialize(VeskConfigHandle& config, RgcProxy** ppProxy) {
  double dRadius = kDefaultMaxSearchRadius;
  config.GetChildHandle(CONFIG_MAX_SEARCH_RADIUS).GetSetting(CONFIG_SETTING_VALUE, dRadius);
  int nRecords = kDefaultMaxResultRecords;
  config.GetChildHandle(CONFIG_MAX_RESULT_RECORDS).GetSetting(CONFIG_SETTING_VALUE, nRecords);
  *ppProxy = new RgcProxy(nullptr, dRadius, nRecords);
  return true;
}

RgcProxy::RgcProxy(VeskReader* pReader, double dMaxSearchRadius, int32_t nMaxResultRecords)
    : m_dMaxSearchRadius(std::isfinite(dMaxSearchRadius) ? dMaxSearchRadius
                                                         : kDefaultMaxSearchRadius),
      m_nMaxResultRecords(nMaxResultRecords >= 0 ? nMaxResultRecords : kDefaultMaxResultRecords) {
  UpdateVeskReader(pReader);
  InitStateNameAbbrMap();
}

bool RgcProxy::UpdateVeskReader(VeskReader* pReader) {
  if (!pReader) return false;
  m_pReader = pReader;
  m_routeAttrs.Initialize(pReader);
  return VeskRevGCData::Initialize(pReader, m_attrIds);
}

int RgcProxy::GetAddress(const BaseDoubleLatLon& position, std::vector<VeskRevGCData*>& vRoads,
                         double dHeading, bool bSkipUnnamed) {
  vRoads.clear();
  if (!m_pReader) return kNoReader;
  m_vRgcData.clear();
  if (const int nResult = ExtractRoadSegments(position, bSkipUnnamed); nResult != kSuccess) {
    return nResult;
  }
  FilterDuplicatedName();
  PruneFarAwaySegments();
  SearchXstreet(position, dHeading);

  vRoads.reserve(m_vRgcData.size());
  for (const Record& pRoad : m_vRgcData) vRoads.push_back(pRoad.get());
  return kSuccess;
}

// Searches ever larger boxes until one holds a road. A road in a corner of that box can be farther
// than one just beyond a side, so when the nearest found is, the box that holds its whole circle is
// searched too, for the roads that the first did not give.
int RgcProxy::ExtractRoadSegments(const BaseDoubleLatLon& position, bool bSkipUnnamed) {
  double dHalfHeight = kFirstHalfHeight;
  for (; dHalfHeight <= m_dMaxSearchRadius; dHalfHeight *= kBoxGrowth) {
    AddRoadsAround(position, dHalfHeight, bSkipUnnamed, {});
    if (!m_vRgcData.empty()) break;
  }
  if (m_vRgcData.empty()) return kNothingFound;

  const auto nearer = [](const Record& pA, const Record& pB) {
    return pA->m_dDistance < pB->m_dDistance;
  };
  const double dNearest =
      (*std::min_element(m_vRgcData.begin(), m_vRgcData.end(), nearer))->m_dDistance /
      kMetersPerDegree;
  if (dNearest > dHalfHeight) {
    RoadIds vGiven;
    for (const Record& pRoad : m_vRgcData) vGiven.push_back(pRoad->m_featureId);
    std::sort(vGiven.begin(), vGiven.end());
    AddRoadsAround(position, dNearest, bSkipUnnamed, vGiven);
  }
  return kSuccess;
}

void RgcProxy::AddRoadsAround(const BaseDoubleLatLon& position, double dHalfHeight,
                              bool bSkipUnnamed, const RoadIds& vSkipped) {
  const double dHalfWidth = dHalfHeight / std::fabs(std::cos(position.m_dLat * kRadiansPerDegree));
  // A road that meets both boxes is added twice, and FilterDuplicatedName keeps one.
  for (const BinRectangle& box : BoxesAround(position, dHalfHeight, dHalfWidth)) {
    AddRoadsIn(box, position, bSkipUnnamed, vSkipped);
  }
}

void RgcProxy::AddRoadsIn(const BinRectangle& box, const BaseDoubleLatLon& position,
                          bool bSkipUnnamed, const RoadIds& vSkipped) {
  ResultSet hits;
  // Null tags open every region, so the answer does not depend on which earlier searches opened.
  m_pReader->Query(hits, RgcRoadType(), box, nullptr, nullptr, /*szTags=*/nullptr);
  while (hits.Next(/*bExact=*/true)) {
    FeatureId id;
    hits.GetFeatureId(id);
    if (!vSkipped.empty() && std::binary_search(vSkipped.begin(), vSkipped.end(), id)) continue;
    const VeskRevGCData& described = DescribeRoad(*m_pReader, m_attrIds, id);
    if (!IsSegmentValid(described, bSkipUnnamed)) continue;
    auto pRoad = std::make_unique<VeskRevGCData>(described);
    pRoad->m_featureId = id;
    pRoad->ReadRoadShape(hits);
    AddSegmentToRgcList(position, std::move(pRoad));
  }
}

bool RgcProxy::IsSegmentValid(const VeskRevGCData& road, bool bSkipUnnamed) {
  return !bSkipUnnamed || !road.NoStreetName();
}

void RgcProxy::AddSegmentToRgcList(const BaseDoubleLatLon& position, Record pRoad) {
  long nSegment = 0;
  if (!DistFromPointInMeter(position, *pRoad, nSegment)) return;
  SetHeading(*pRoad, nSegment);
  SetRoadTypeAttributes(*pRoad);
  m_vRgcData.push_back(std::move(pRoad));
}

// Gives the road its distance and nearest point, unless it is out of reach or has no segment. It is
// measured on the ground plane about the position, the longitudes taken the shorter way round.
bool RgcProxy::DistFromPointInMeter(const BaseDoubleLatLon& position, VeskRevGCData& road,
                                    long& nSegment) const {
  if (road.m_nPointCount < 2) return false;
  boost::container::small_vector<VK_DOUBLE_POINT, kUsualPointCount> vLine(road.m_nPointCount);
  road.GetVKDoublePointArray(vLine.data());
  const GroundPlane plane(position.m_dLat);
  for (VK_DOUBLE_POINT& point : vLine) {
    point = plane.Place(point.m_dY - position.m_dLat,
                        NearSideLongitude(point.m_dX, position.m_dLon) - position.m_dLon);
  }
  VK_DOUBLE_POINT ptFoot;
  const double dDegrees =
      CGeoPoint::NearestOfPL({0, 0}, vLine.data(), road.m_nPointCount, ptFoot, nSegment);
  if (!(dDegrees <= m_dMaxSearchRadius)) return false;

  const double dMeters = dDegrees * kMetersPerDegree;
  road.m_dDistanceKm = dMeters / kMetersPerKilometer;
  // Rounding errors must not rank the roads that pass through the position.
  road.m_dDistance = CommonMethod::DoubleEqual(road.m_dDistanceKm, 0.0) ? 0.0 : dMeters;
  road.m_ptNearest = {position.m_dLat + ptFoot.m_dY,
                      NearSideLongitude(position.m_dLon + plane.East(ptFoot), 0)};
  return true;
}

void RgcProxy::SetHeading(VeskRevGCData& road, long nSegment) {
  const long nFrom = std::clamp<long>(nSegment, 0, road.m_nPointCount - 2);
  road.m_nHeading = kQuarterTurn + CompassBearing(ToDegrees(road.m_pPoints[nFrom]),
                                                  ToDegrees(road.m_pPoints[nFrom + 1]));
  if (road.m_nHeading > kFullTurn) road.m_nHeading -= kFullTurn;
}

void RgcProxy::SetRoadTypeAttributes(VeskRevGCData& road) {
  if (road.NoStreetName() && road.m_nRoadType != 0 && road.m_nSubRoadType == kRampSubRoadType) {
    road.m_strStreetName = kRampName;
  }
}

void RgcProxy::FilterDuplicatedName() {
  std::stable_sort(m_vRgcData.begin(), m_vRgcData.end(), CRgcDataCmp());
  const auto isSameStreet = [](const Record& pA, const Record& pB) {
    return pA->m_strStreetName == pB->m_strStreetName;
  };
  m_vRgcData.erase(std::unique(m_vRgcData.begin(), m_vRgcData.end(), isSameStreet),
                   m_vRgcData.end());
}

void RgcProxy::PruneFarAwaySegments() {
  std::stable_sort(m_vRgcData.begin(), m_vRgcData.end(), CRgcDataDistanceLess());
  m_vRgcData.resize(std::min<size_t>(m_vRgcData.size(), m_nMaxResultRecords));
}

}  // namespace quilo
