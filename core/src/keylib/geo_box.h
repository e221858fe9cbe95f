// Boxes in map coordinates: the coverage of a spatial index and the windows of queries. A box whose
// west longitude is not below its east longitude wraps around the 180th meridian. Plain values.

#pragma once

#include <algorithm>
#include <vector>

#include "keylib/geo_point.h"

namespace KeyLib {

// Code built apart relies on the order of the virtual functions: keep it.
class BoxA : public Geometry {
 public:
  // The border belongs to the box.
  bool Contains(const PointA& point) const override {
    if (point.Lat() < Sw().Lat() || point.Lat() > Ne().Lat()) return false;
    const bool bEastOfWestEdge = point.Lon() >= Sw().Lon();
    const bool bWestOfEastEdge = point.Lon() <= Ne().Lon();
    return Wraps() ? bEastOfWestEdge || bWestOfEastEdge : bEastOfWestEdge && bWestOfEastEdge;
  }
  virtual bool Contains(const BoxA& box) const { return Contains(box.Sw()) && Contains(box.Ne()); }

  // Grows the box to hold the point, never across the 180th meridian.
  virtual void Extend(const PointA& point) = 0;
  virtual const PointA& Sw() const = 0;
  virtual const PointA& Ne() const = 0;

  int NumParts() const override { return 1; }
  int Size(int /*nPart*/) const override { return 2; }
  const PointA* GetPoint(int /*nPart*/, int nIndex) const override {
    if (nIndex == 0) return &Sw();
    return nIndex == 1 ? &Ne() : nullptr;
  }

 protected:
  bool Wraps() const { return Sw().Lon() >= Ne().Lon(); }
};

// `Point` is PointLL or PointBinPoint.
template <class Point>
class Box final : public BoxA {
 public:
  Box() = default;
  Box(const Point& sw, const Point& ne) : m_sw(sw), m_ne(ne) {}

  const Point& Sw() const override { return m_sw; }
  const Point& Ne() const override { return m_ne; }

  void Extend(const PointA& point) override {
    const int nLat = point.Lat();
    const int nLon = point.Lon();
    if (nLat < m_sw.Lat() || nLon < m_sw.Lon()) {
      m_sw.Init(std::min(nLat, m_sw.Lat()), std::min(nLon, m_sw.Lon()));
    }
    if (nLat > m_ne.Lat() || nLon > m_ne.Lon()) {
      m_ne.Init(std::max(nLat, m_ne.Lat()), std::max(nLon, m_ne.Lon()));
    }
  }

  // Whether the boxes share a point, on their borders or within. Either may wrap.
  bool IsOverlap(const BoxA& other) const {
    if (other.Ne().Lat() < m_sw.Lat() || m_ne.Lat() < other.Sw().Lat()) return false;
    const int nWest = other.Sw().Lon();
    const int nEast = other.Ne().Lon();
    if (nEast < nWest) return MeetsLongitudes(nWest, kMaxLon) || MeetsLongitudes(-kMaxLon, nEast);
    return MeetsLongitudes(nWest, nEast);
  }

  // The common part of two boxes that do not wrap; true when it has an area.
  bool Overlap(const BoxA& other, Box& common) const {
    common = CommonPart(other);
    return common.m_sw.Lat() < common.m_ne.Lat() && common.m_sw.Lon() < common.m_ne.Lon();
  }

  // The common parts that have an area: up to two when this box wraps, the one beginning at -180
  // degrees first. `other` does not wrap. `vParts` is left as it was when the boxes do not even
  // touch.
  bool Overlap(const BoxA& other, std::vector<Box>& vParts) const {
    return CommonParts(other, vParts,
                       [&](const Box& part, Box& common) { return part.Overlap(other, common); });
  }

  // The same with the borders, so that a part may be a line or a point: what lies on it is in both
  // boxes.
  bool Meet(const BoxA& other, std::vector<Box>& vParts) const {
    return CommonParts(other, vParts, [&](const Box& part, Box& common) {
      common = part.CommonPart(other);
      return common.m_sw.Lat() <= common.m_ne.Lat() && common.m_sw.Lon() <= common.m_ne.Lon();
    });
  }

 private:
  // Upside down or back to front when there is none.
  Box CommonPart(const BoxA& other) const {
    return {{std::max(m_sw.Lat(), other.Sw().Lat()), std::max(m_sw.Lon(), other.Sw().Lon())},
            {std::min(m_ne.Lat(), other.Ne().Lat()), std::min(m_ne.Lon(), other.Ne().Lon())}};
  }

  template <class CommonPartOf>
  bool CommonParts(const BoxA& other, std::vector<Box>& vParts, CommonPartOf commonPartOf) const {
    if (!IsOverlap(other)) return false;
    vParts.clear();
    const auto addCommonPartOf = [&](const Box& part) {
      if (Box common; commonPartOf(part, common)) vParts.push_back(common);
    };
    if (Wraps()) {
      addCommonPartOf(Box({m_sw.Lat(), -kMaxLon}, m_ne));
      addCommonPartOf(Box(m_sw, {m_ne.Lat(), kMaxLon}));
    } else {
      addCommonPartOf(*this);
    }
    return !vParts.empty();
  }

  bool MeetsLongitudes(int nWest, int nEast) const {
    const bool bReachesWestEdge = nEast >= m_sw.Lon();
    const bool bReachesEastEdge = nWest <= m_ne.Lon();
    return Wraps() ? bReachesWestEdge || bReachesEastEdge : bReachesWestEdge && bReachesEastEdge;
  }

  Point m_sw;
  Point m_ne;
};

}  // namespace KeyLib
