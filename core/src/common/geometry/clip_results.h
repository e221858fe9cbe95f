// What is left of a polyline or a polygon once it has been cut to a window by BinRectangle.
#pragma once

#include <cstdint>
#include <vector>

#include "common/geometry/bin_point.h"
#include "common/geometry/bin_ring.h"

// Where the points of one run lie in a vector that several runs share.
struct PointBufInfo {
  uint32_t m_nOffset = 0;
  uint32_t m_nCount = 0;
};

// One unbroken run of a polyline inside a window. It refers to the polyline by index, so that no
// point is copied until somebody wants it.
struct TrimPolylineResult {
  // Appends the run's points to `vOut`. False, appending nothing, when the run does not fit the
  // given polyline.
  bool CopyResult(const BinPoint* pPoints, uint32_t nCount, std::vector<BinPoint>& vOut,
                  PointBufInfo& info) const;

  int32_t m_nStart = 0;     // The point that starts the run's first segment.
  int32_t m_nEnd = 0;       // The point that ends its last segment.
  float m_fStartRatio = 0;  // The share of the first segment that is cut off.
  float m_fEndRatio = 0;    // The share of the last segment that is cut off, negated.
};

// The rings of a clipped polygon, which it owns. No ring repeats its first point.
struct ClipPolygonResults {
  uint32_t RingCount() const { return static_cast<uint32_t>(m_vRings.size()); }
  BinRing Ring(uint32_t nRing) const {
    const std::vector<BinPoint>& vRing = m_vRings[nRing];
    return {vRing.data(), static_cast<uint32_t>(vRing.size()), m_vOuter[nRing]};
  }
  void Clear() {
    m_vRings.clear();
    m_vOuter.clear();
  }

  std::vector<std::vector<BinPoint>> m_vRings;
  std::vector<bool> m_vOuter;  // For each ring; false for a hole.
};
