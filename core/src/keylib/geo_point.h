// Points in map coordinates (millionths of a degree) as the engine hands them to the spatial key
// generator, and the root of the small family of geometries they belong to. All are plain values.

#pragma once

#include <algorithm>
#include <cstdint>
#include <string>

namespace KeyLib {

constexpr int32_t kMaxLat = 90'000'000;
constexpr int32_t kMaxLon = 180'000'000;

class PointA;

class Geometry {
 public:
  virtual ~Geometry() = default;

  virtual bool Contains(const PointA& /*point*/) const { return false; }
  virtual int NumParts() const { return 0; }
  virtual int Size(int /*nPart*/) const { return 0; }
  virtual const PointA* GetPoint(int /*nPart*/, int /*nIndex*/) const { return nullptr; }
  virtual std::string ToString() const { return "Geometry (unknown type)"; }
};

class PointA : public Geometry {
 public:
  virtual int Lon() const = 0;
  virtual int Lat() const = 0;
  virtual void SetLon(int nLon) = 0;
  virtual void SetLat(int nLat) = 0;
  virtual void Init(int nLat, int nLon) = 0;

  bool Contains(const PointA& point) const override {
    return Lat() == point.Lat() && Lon() == point.Lon();
  }
  int NumParts() const override { return 1; }
  int Size(int /*nPart*/) const override { return 1; }
  const PointA* GetPoint(int /*nPart*/, int /*nIndex*/) const override { return this; }
};

// Holds whatever coordinates it is given.
class PointLL final : public PointA {
 public:
  PointLL() = default;
  PointLL(int nLat, int nLon) : m_nLat(nLat), m_nLon(nLon) {}
  explicit PointLL(const PointA& point) : PointLL(point.Lat(), point.Lon()) {}

  int Lon() const override { return m_nLon; }
  int Lat() const override { return m_nLat; }
  void SetLon(int nLon) override { m_nLon = nLon; }
  void SetLat(int nLat) override { m_nLat = nLat; }
  void Init(int nLat, int nLon) override { *this = PointLL(nLat, nLon); }

 private:
  int32_t m_nLat = 0;
  int32_t m_nLon = 0;
};

// Clamped to the globe on construction and by Init; the setters store what they are given.
class PointBinPoint final : public PointA {
 public:
  PointBinPoint() = default;
  PointBinPoint(int nLat, int nLon)
      : m_nLon(std::clamp(nLon, -kMaxLon, kMaxLon)), m_nLat(std::clamp(nLat, -kMaxLat, kMaxLat)) {}

  int Lon() const override { return m_nLon; }
  int Lat() const override { return m_nLat; }
  void SetLon(int nLon) override { m_nLon = nLon; }
  void SetLat(int nLat) override { m_nLat = nLat; }
  void Init(int nLat, int nLon) override { *this = PointBinPoint(nLat, nLon); }

 private:
  int32_t m_nLon = 0;
  int32_t m_nLat = 0;
};

}  // namespace KeyLib
