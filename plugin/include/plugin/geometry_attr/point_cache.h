// The run of a shape's points that was asked for last. It belongs to one value, and keeps its
// memory from feature to feature.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "common/geometry/bin_point.h"

class PointCache {
 public:
  void Clear() { m_vPoints.clear(); }

  // Holds all the points of a shape.
  void Assign(std::vector<BinPoint> vPoints) {
    m_vPoints = std::move(vPoints);
    m_nFirst = 0;
  }

  // The points nFirst to nLast of a shape of `nCount`, or null. Unless they are held, `read` is
  // given room for them and tells whether it could fill it.
  template <class Read>
  const BinPoint* Get(uint32_t nFirst, uint32_t nLast, uint32_t nCount, Read read) {
    if (nFirst > nLast || nLast >= nCount) return nullptr;
    if (nFirst >= m_nFirst && nLast - m_nFirst < m_vPoints.size()) {
      return &m_vPoints[nFirst - m_nFirst];
    }
    m_nFirst = nFirst;
    m_vPoints.resize(nLast - nFirst + 1);
    if (read(m_vPoints.data())) return m_vPoints.data();
    Clear();
    return nullptr;
  }

 private:
  uint32_t m_nFirst = 0;
  std::vector<BinPoint> m_vPoints;
};
