// The Kiv records of geometry. Unlike a BinPoint, these are in degrees with the latitude first.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/geometry/bin_point.h"
#include "utility/kiv/kiv_object.h"

// Ten significant digits for each coordinate: "37.38612346,-122.0838712".
class KivPoint : public KivObject {
 public:
  static constexpr double kUnset = 1000;

  KivPoint() = default;
  KivPoint(double dLatitude, double dLongitude)
      : m_dLatitude(dLatitude), m_dLongitude(dLongitude) {}
  explicit KivPoint(const BinPoint& point) : KivPoint(point.GetLatitude(), point.GetLongitude()) {}

  bool FromString(const char* pText, uint32_t nLength) override;
  std::string ToString() const override;

  double GetLatitude() const { return m_dLatitude; }
  double GetLongitude() const { return m_dLongitude; }
  // Rounded, and clamped to the earth.
  BinPoint ToBinPoint() const;

  bool operator==(const KivPoint& other) const {
    return m_dLatitude == other.m_dLatitude && m_dLongitude == other.m_dLongitude;
  }

 private:
  double m_dLatitude = kUnset;
  double m_dLongitude = kUnset;
};

// Points one after another: "1.5,2.5,3,4".
class KivMultiPoints : public KivObject {
 public:
  KivMultiPoints() = default;
  KivMultiPoints(const BinPoint* pPoints, uint32_t nCount);

  // False, changing nothing, for an odd number of coordinates.
  bool FromString(const char* pText, uint32_t nLength) override;
  std::string ToString() const override;

  uint32_t GetPointCount() const { return static_cast<uint32_t>(m_vPoints.size()); }
  // Null beyond the list.
  const KivPoint* GetPoint(uint32_t nIndex) const;
  std::vector<BinPoint> ToBinPoints() const;

  void AddPoint(const KivPoint& point) { m_vPoints.push_back(point); }
  void AddPoints(const KivMultiPoints& other);
  void Reset() { m_vPoints.clear(); }

 private:
  std::vector<KivPoint> m_vPoints;
};

// The shape of a line feature.
class KivLineString : public KivMultiPoints {
 public:
  using KivMultiPoints::KivMultiPoints;
};

// A ring, which closes without repeating its first point.
class KivLinearRing : public KivMultiPoints {
 public:
  using KivMultiPoints::KivMultiPoints;

  bool SetLinearRing(const KivMultiPoints& points);
  // A ring without area counts as clockwise.
  bool IsClockwise() const;
};

// The outer ring, then the holes: "0,0,0,1,1,1|0.2,0.2,0.2,0.3,0.3,0.3".
class KivPolygon : public KivObject {
 public:
  // On failure the polygon holds the rings before the bad one.
  bool FromString(const char* pText, uint32_t nLength) override;
  std::string ToString() const override;

  uint32_t GetLinearRingCount() const { return static_cast<uint32_t>(m_vRings.size()); }
  // Null beyond the last ring.
  KivLinearRing* GetLinearRing(uint32_t nIndex);
  const KivLinearRing* GetLinearRing(uint32_t nIndex) const;

  bool AddLinearRing(const KivMultiPoints& points);
  void Clear() { m_vRings.clear(); }

 private:
  std::vector<KivLinearRing> m_vRings;
};

// The lower corner, then the upper: "10,20,11,21".
class KivBoundingBox : public KivObject {
 public:
  KivBoundingBox() = default;
  KivBoundingBox(const KivPoint& lower, const KivPoint& upper) : m_lower(lower), m_upper(upper) {}

  bool FromString(const char* pText, uint32_t nLength) override;
  std::string ToString() const override;

  const KivPoint& GetLowerBoundary() const { return m_lower; }
  const KivPoint& GetUpperBoundary() const { return m_upper; }

 private:
  KivPoint m_lower;
  KivPoint m_upper;
};
