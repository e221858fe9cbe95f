/*
 * Copies the points of a feature's line or ring into the caller's vector and counts how often
 * coordinates occur. Line points are appended and, for a directed edge, put in the order of
 * travel, while ring points replace what the vector held.
 */
#include <algorithm>

#include "common/attr/shape/attr_polygon.h"
#include "common/attr/shape/attr_polyline.h"
#include "road_attribute.h"
#include "utility/route/vesk_helper_ex.h"

// Without a line the point is set to a default BinPoint, so the caller's old value is lost even
// when the answer is false.
bool VeskHelperEx::GetShapeLineFirstPoint(FeatureId id, const FeatType& type, VeskReader* pReader,
                                          BinPoint& point) {
  point = FactOf<BinPoint>(id, type, pReader, KivSymbol::SHAPE_LINE, &AttrPolyline::GetFirstPoint);
  return !point.IsUnset();
}

bool VeskHelperEx::GetShapeLineLastPoint(FeatureId id, const FeatType& type, VeskReader* pReader,
                                         BinPoint& point) {
  point = FactOf<BinPoint>(id, type, pReader, KivSymbol::SHAPE_LINE, &AttrPolyline::GetLastPoint);
  return !point.IsUnset();
}

int VeskHelperEx::GetShapePoints(FeatureId id, const FeatType& type, std::vector<BinPoint>& vPoints,
                                 VeskReader* pReader) {
  const auto* pLine = FactOf<const BinPolyline*>(id, type, pReader, KivSymbol::SHAPE_LINE,
                                                 &AttrPolyline::GetPolyline);
  // A line needs two points; a missing or shorter one adds nothing.
  if (!pLine || pLine->m_nCount < 2) return -1;
  vPoints.insert(vPoints.end(), pLine->begin(), pLine->end());
  return static_cast<int>(pLine->m_nCount);
}

int VeskHelperEx::GetShapePoints(FeatureId id, std::vector<BinPoint>& vPoints,
                                 VeskReader* pReader) {
  return GetShapePoints(id, KivSymbol::RECORD_TYPE_ROAD, vPoints, pReader);
}

// 0 means that the type has no line attribute, -1 that this feature has no usable line.
int VeskHelperEx::GetDirectedEdgeShapePoints(DirectedEdgeId edge, std::vector<BinPoint>& vPoints,
                                             const FeatType& type, VeskReader* pReader) {
  if (!TypeHasAttribute(type, pReader, KivSymbol::SHAPE_LINE)) return 0;
  const int nCount = GetShapePoints(edge.m_id, type, vPoints, pReader);
  // Turns only the points just added: with p in the vector and a, b, c read, a backward edge
  // leaves p, c, b, a.
  if (nCount > 0 && !edge.IsForward()) std::reverse(vPoints.end() - nCount, vPoints.end());
  return nCount;
}

int VeskHelperEx::GetShapeRingPoints(FeatureId id, const FeatType& type,
                                     std::vector<BinPoint>& vPoints, VeskReader* pReader) {
  const auto* pArea = ValueOf<AttrPolygon>(id, type, pReader, KivSymbol::SHAPE_RING);
  if (!pArea) return 1;
  const BinPoint* pPoints = nullptr;
  const uint32_t nCount = pArea->GetPoints(&pPoints);
  if (nCount == 0) return -1;
  vPoints.assign(pPoints, pPoints + nCount);
  return static_cast<int>(nCount);
}

// A new key starts at 0, so the points (5, 7) and (5, 9) add 2 to longitude 5 and 1 to each of the
// latitudes 7 and 9.
void VeskHelperEx::InsertMapData(const std::vector<BinPoint>& vPoints,
                                 std::map<int, int>& longitudes, std::map<int, int>& latitudes) {
  for (const BinPoint& point : vPoints) {
    ++longitudes[point.m_nX];
    ++latitudes[point.m_nY];
  }
}
