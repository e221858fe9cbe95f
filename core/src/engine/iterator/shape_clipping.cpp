/*
 * Cuts polylines to a box and converts boxes and points to and from Mercator coordinates in place
 * or by value.
 */
#include "engine/iterator/shape_clipping.h"

#include <queue>

void TrimPolyline(const BinRectangle& box, const BinPolyline& line, std::vector<BinPoint>& vPoints,
                  std::vector<BinPolyline>& vParts) {
  vPoints.clear();
  std::queue<TrimPolylineResult> runs;
  if (!box.Trim(line, runs)) return;

  // Parts of other lines may already be in vParts, and their pointers must not be touched.
  const size_t nFirstPart = vParts.size();
  for (; !runs.empty(); runs.pop()) {
    PointBufInfo info;
    if (runs.front().CopyResult(line.m_pPoints, line.m_nCount, vPoints, info)) {
      // The pointer stays null for now, as further copying may move vPoints. Stretches of 3 and 4
      // points later start at 0 and 3.
      vParts.push_back({info.m_nCount, nullptr});
    }
  }

  // Only now have the points stopped moving.
  const BinPoint* pNext = vPoints.data();
  for (size_t i = nFirstPart; i < vParts.size(); ++i) {
    vParts[i].m_pPoints = pNext;
    pNext += vParts[i].m_nCount;
  }
}

BinRectangle Projected(BinRectangle box) {
  box.m_ptMin.Project();
  box.m_ptMax.Project();
  return box;
}

void ProjectAll(std::vector<BinPoint>& vPoints) {
  for (BinPoint& point : vPoints) point.Project();
}

void UnprojectAll(std::vector<BinPoint>& vPoints) {
  for (BinPoint& point : vPoints) point.Unproject();
}
