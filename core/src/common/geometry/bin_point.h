// The point of all map geometry: x is the longitude and y the latitude, in millionths of a degree.
// A small value; in memory it is the same eight bytes as in a map file.
#pragma once

#include <cstdint>
#include <string>
#include <type_traits>

#include "common/geometry/coordinate_math.h"

struct BinPoint {
  static constexpr double kUnitsPerDegree = 1000000;
  static constexpr int32_t kMaxX = 180000000;
  static constexpr int32_t kMaxY = 90000000;
  static constexpr int64_t kFullCircle = 2 * int64_t{kMaxX};  // of longitude
  static constexpr int32_t kUnsetX = kMaxX + 1;
  static constexpr int32_t kUnsetY = kMaxY + 1;
  static constexpr uint32_t kStoredBytes = 8;
  static constexpr uint32_t kStoredBits = 64;

  // The unset point.
  constexpr BinPoint() = default;
  constexpr BinPoint(int32_t nX, int32_t nY) : m_nX(nX), m_nY(nY) {}

  constexpr bool IsUnset() const { return m_nX == kUnsetX && m_nY == kUnsetY; }
  constexpr bool IsOnEarth() const {
    return -kMaxX <= m_nX && m_nX <= kMaxX && -kMaxY <= m_nY && m_nY <= kMaxY;
  }

  constexpr double GetLongitude() const { return m_nX / kUnitsPerDegree; }
  constexpr double GetLatitude() const { return m_nY / kUnitsPerDegree; }

  // The dot product of the two points as vectors, in square degrees.
  constexpr double DotMetrix(const BinPoint& other) const {
    return GetLatitude() * other.GetLatitude() + GetLongitude() * other.GetLongitude();
  }

  // Latitude comes first. Integers are millionths of a degree; doubles and texts are degrees and
  // are rounded. All are clamped to the earth, and what is not a number counts as 0.
  void FromLatLon(int nLat, int nLon);
  void FromLatLon(double dLat, double dLon);
  void FromLatLon(const std::string& strLat, const std::string& strLon);

  // To spherical Mercator decimetres and back, in place.
  void Project();
  void Unproject();

  friend constexpr bool operator==(BinPoint a, BinPoint b) {
    return a.m_nX == b.m_nX && a.m_nY == b.m_nY;
  }
  friend constexpr bool operator!=(BinPoint a, BinPoint b) { return !(a == b); }
  friend constexpr BinVector operator-(BinPoint a, BinPoint b) {
    return {int64_t{a.m_nX} - b.m_nX, int64_t{a.m_nY} - b.m_nY};
  }

  int32_t m_nX = kUnsetX;
  int32_t m_nY = kUnsetY;
};

// How far `nToLon` lies east of `nFromLon`, in millionths of a degree: at least 0 and less than a
// full circle.
constexpr int64_t EastwardLongitude(int64_t nFromLon, int64_t nToLon) {
  return ((nToLon - nFromLon) % BinPoint::kFullCircle + BinPoint::kFullCircle) %
         BinPoint::kFullCircle;
}
static_assert(sizeof(BinPoint) == BinPoint::kStoredBytes && std::is_trivially_copyable_v<BinPoint>);
