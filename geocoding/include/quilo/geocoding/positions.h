// Between the positions of the services and the points of the map, which are ten times finer. The
// way from the map truncates toward zero.
#pragma once

#include "common/attr/shape/attr_point.h"
#include "common/geometry/bin_point.h"
#include "common/geometry/lat_lon.h"

namespace quilo {

constexpr BinPoint ToBinPoint(BaseIntLatLon position) {
  constexpr int64_t kScale = BaseIntLatLon::kBinUnitsPerUnit;
  return {SaturateToInt32(position.m_nLon * kScale), SaturateToInt32(position.m_nLat * kScale)};
}

constexpr BaseIntLatLon ToLatLon(BinPoint point) {
  constexpr int32_t kScale = BaseIntLatLon::kBinUnitsPerUnit;
  return {point.m_nY / kScale, point.m_nX / kScale};
}

inline BaseIntLatLon ToLatLon(const AttrPoint& point) {
  const auto toUnits = [](double dDegrees) {
    return TruncateToInt32(dDegrees * BinPoint::kUnitsPerDegree / BaseIntLatLon::kBinUnitsPerUnit);
  };
  return {toUnits(point.GetLatitude()), toUnits(point.GetLongitude())};
}

constexpr BaseDoubleLatLon ToDegrees(BaseIntLatLon position) {
  return {position.m_nLat / BaseIntLatLon::kUnitsPerDegree,
          position.m_nLon / BaseIntLatLon::kUnitsPerDegree};
}

// For any record with m_nLat and m_nLon.
template <class Record>
constexpr BaseIntLatLon PositionOf(const Record& record) {
  return {record.m_nLat, record.m_nLon};
}
template <class Record>
void SetPosition(Record& record, BaseIntLatLon position) {
  record.m_nLat = position.m_nLat;
  record.m_nLon = position.m_nLon;
}

}  // namespace quilo
