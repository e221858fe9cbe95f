// Polygons: an outer ring, which runs clockwise, and its holes, which run the other way. None of
// these types owns its points.
#pragma once

#include <cstdint>
#include <vector>

#include "common/geometry/bin_point.h"
#include "common/geometry/bin_polyline.h"
#include "common/geometry/bin_ring.h"

// A whole polygon that borrows its ring ends too. The rings' points lie one ring after another,
// and a ring's end is the index just past its last point.
struct BinPolygonComplete {
  // The ring ends must not descend.
  BinRing Ring(uint32_t nRing) const {
    const uint32_t nFirst = nRing == 0 ? 0 : m_pRingEnds[nRing - 1];
    return {m_pPoints + nFirst, m_pRingEnds[nRing] - nFirst, nRing == 0};
  }

  const BinPoint* m_pPoints = nullptr;
  const uint32_t* m_pRingEnds = nullptr;
  uint32_t m_nRingCount = 0;
};

// A whole polygon that keeps its own list of ring ends.
struct BinPolygon {
  uint32_t PointCount() const { return m_vRingEnds.empty() ? 0 : m_vRingEnds.back(); }
  uint32_t RingCount() const { return static_cast<uint32_t>(m_vRingEnds.size()); }
  BinPolygonComplete View() const { return {m_pPoints, m_vRingEnds.data(), RingCount()}; }
  BinRing Ring(uint32_t nRing) const { return View().Ring(nRing); }

  const BinPoint* m_pPoints = nullptr;
  std::vector<uint32_t> m_vRingEnds;
};

// What lies of a polygon in some cells of the spatial index: open stretches of its outline, which
// end on or beyond the cells' border, and closed holes.
struct BinPolygonPartial {
  bool Add(const BinPolyline& piece, bool bClosed) {
    m_vPieces.push_back(piece);
    m_vClosed.push_back(bClosed);
    return true;
  }

  std::vector<BinPolyline> m_vPieces;
  std::vector<bool> m_vClosed;
};
