/*
 * Turns a polygon's rings into one flat entry list, and measures and walks the rings in it. The
 * area sums and neighbour lookups rely on the layout that AddRing writes, with end entries parting
 * the rings.
 */
#include "keylib/polygon_piece.h"

#include <algorithm>

namespace KeyLib {

void keyPolygonFatalError(const char* szMessage) { throw KeyFatalError(szMessage); }

void TempPolygonCell::AddRing(const std::vector<keyPolygonCellVertex>& vRing) {
  if (vRing.empty()) return;
  m_vEntries.insert(m_vEntries.end(), vRing.begin(), vRing.end());
  m_vEntries.push_back(vRing.front());
  m_vEntries.push_back(kEndVertex);
  // VertexCount takes off two entries for each ring counted here: the repeat and the end.
  ++m_nRingCount;
}

TempPolygonCell polygonToTempPolygonCell(const keyPolygon& polygon) {
  TempPolygonCell piece;
  std::vector<keyPolygonCellVertex> vRing;
  for (size_t i = 0; i < polygon.m_vEntries.size(); ++i) {
    if (const auto& point = polygon.m_vEntries[i]) {
      vRing.push_back({*point, static_cast<int32_t>(i)});
    } else if (!vRing.empty()) {
      // Drops the repeated first vertex, which AddRing puts back.
      vRing.pop_back();
      piece.AddRing(vRing);
      vRing.clear();
    }
  }
  return piece;
}

double signedRingArea(const keyPolygonCellVertex* pRing, size_t nCount) {
  // Measured from the first vertex, the sum stays exact for all but the largest rings.
  double dTwiceArea = 0;
  for (size_t i = 2; i < nCount; ++i) {
    const KeyPoint origin = pRing[0].m_point;
    const KeyPoint from = pRing[i - 1].m_point;
    const KeyPoint to = pRing[i].m_point;
    // Corners (0,0), (0,2), (2,2), (2,0) give 4 + 4, so an area of 4; a repeated first vertex adds
    // 0.
    dTwiceArea += static_cast<double>(from.y - origin.y) * (to.x - origin.x) -
                  static_cast<double>(from.x - origin.x) * (to.y - origin.y);
  }
  return dTwiceArea / 2;
}

double polygonCellArea(const TempPolygonCell& piece) {
  double dArea = 0;
  forEachRun(piece.m_vEntries, [&](const keyPolygonCellVertex* pRing, size_t nCount) {
    dArea += std::max(signedRingArea(pRing, nCount), 0.0);
  });
  return dArea;
}

size_t nextRingIndex(const TempPolygonCell& piece, size_t nPosition) {
  // With vertices at 0 to 2, the repeat at 3 and the end at 4, position 2 leads to 0.
  if (startsEdge(piece, nPosition + 1)) return nPosition + 1;
  while (nPosition > 0 && !piece.m_vEntries[nPosition - 1].IsEnd()) --nPosition;
  return nPosition;
}

size_t prevRingIndex(const TempPolygonCell& piece, size_t nPosition) {
  // In that same ring, position 0 leads forward to 2, short of the repeat.
  if (nPosition > 0 && !piece.m_vEntries[nPosition - 1].IsEnd()) return nPosition - 1;
  while (startsEdge(piece, nPosition + 1)) ++nPosition;
  return nPosition;
}

}  // namespace KeyLib
