// The engine of reverse geocoding: it finds the streets nearest to a position, and the state that
// the position lies in. It answers with the codes of result_codes.h.
//
// An engine holds the state of one call, a borrowed reader and the roads found, so it is used by
// one thread. Making one costs no allocation.
#pragma once

#include <boost/container/small_vector.hpp>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/base/feature_id.h"
#include "common/geometry/bin_point.h"
#include "common/geometry/bin_rectangle.h"
#include "common/geometry/lat_lon.h"
#include "network/abstract_network.h"
#include "network/route_attrs_access.h"
#include "quilo/geocoding/result_codes.h"
#include "quilo/geocoding/vesk_rev_gc_data.h"

class VeskConfigHandle;
class VeskReader;

namespace quilo {

class RgcProxy {
 public:
  static constexpr double kDefaultMaxSearchRadius = 0.02;
  static constexpr int32_t kDefaultMaxResultRecords = 10;

  // Makes an engine without a reader from a service's settings. The caller owns it. Always true.
  static bool Initialize(VeskConfigHandle& config, RgcProxy** ppProxy);

  // The reader may be null. The radius is in degrees of latitude, of 111 km each, and bounds the
  // distance of a road found as well as the boxes searched.
  RgcProxy(VeskReader* pReader, double dMaxSearchRadius, int32_t nMaxResultRecords);

  // Another engine with these settings and no reader. Any thread may ask for one.
  RgcProxy WithSameSettings() const { return {nullptr, m_dMaxSearchRadius, m_nMaxResultRecords}; }

  // Binds the reader of a call. False for null, and for a map whose roads cannot be searched.
  bool UpdateVeskReader(VeskReader* pReader);

  // Replaces the list by the nearest road of each street, the nearest first. The records are the
  // engine's, and last until it is asked again.
  int GetAddress(const BaseDoubleLatLon& position, std::vector<VeskRevGCData*>& vRoads,
                 double dHeading, bool bSkipUnnamed);

  // The abbreviation of the US state that contains the position.
  int getStateName(const BaseIntLatLon& position, std::string& strState) const;

  // For the English name of a state, in any case. Both are for any thread.
  static bool GetAbbrOfStateName(const std::string& strName, std::string& strAbbr);
  static void InitStateNameAbbrMap();

 private:
  using Record = std::unique_ptr<VeskRevGCData>;
  using Direction = AbstractNetwork::SEARCH_DIRECTION;
  // As many as a box usually gives are held without allocating.
  using RoadIds = boost::container::small_vector<FeatureId, 32>;

  int ExtractRoadSegments(const BaseDoubleLatLon& position, bool bSkipUnnamed);
  // Adds the roads of the boxes about the position but those in `vSkipped`, which is sorted.
  void AddRoadsAround(const BaseDoubleLatLon& position, double dHalfHeight, bool bSkipUnnamed,
                      const RoadIds& vSkipped);
  void AddRoadsIn(const BinRectangle& box, const BaseDoubleLatLon& position, bool bSkipUnnamed,
                  const RoadIds& vSkipped);
  static bool IsSegmentValid(const VeskRevGCData& road, bool bSkipUnnamed);
  void AddSegmentToRgcList(const BaseDoubleLatLon& position, Record pRoad);
  bool DistFromPointInMeter(const BaseDoubleLatLon& position, VeskRevGCData& road,
                            long& nSegment) const;
  static void SetHeading(VeskRevGCData& road, long nSegment);
  static void SetRoadTypeAttributes(VeskRevGCData& road);
  void FilterDuplicatedName();
  void PruneFarAwaySegments();

  void SearchXstreet(const BaseDoubleLatLon& position, double dHeading);
  std::string XstreetTowards(const VeskRevGCData& road, Direction eDirection);
  std::string NearerXstreet(const VeskRevGCData& road, BinPoint point);
  bool TraceXstreet(const VeskRevGCData& road, Direction eDirection, std::string& strName,
                    BinPoint& ptJunction);

  static std::map<std::string, std::string> s_mapStateNameAbbr;

  VeskReader* m_pReader = nullptr;
  double m_dMaxSearchRadius;
  int32_t m_nMaxResultRecords;
  VeskRevGCData::AttrIds m_attrIds;
  RouteAttrsAccess m_routeAttrs;
  std::vector<Record> m_vRgcData;
};

}  // namespace quilo
