/*
 * Completes a polyline whose end points are not in its own blocks but come from the junctions,
 * found on first use and kept in m_ends.
 */
#include "plugin/geometry_attr/junction_polyline.h"

#include "plugin/geometry_attr/stored_points.h"

BinPoint JunctionPolyline::EndPoint(bool bLast) const {
  BinPoint& point = m_ends.At(bLast);
  if (point.IsUnset()) point = FindJunctionPoint(bLast);
  return point;
}

BinPoint JunctionPolyline::ReadKeyPoint(BitCursor& in, uint32_t nIndex) const {
  if (nIndex != 0) return ReadPoint(in);
  const BinPoint first = GetFirstPoint();
  if (first.IsUnset()) in.Fail();
  return first;
}

bool JunctionPolyline::ReadPoints(uint32_t nFirst, uint32_t nLast, BinPoint* pOut) const {
  if (nLast + 1 < GetNumberOfPoints()) return ReadBlocks(nFirst, nLast, pOut);
  const BinPoint last = GetLastPoint();
  pOut[nLast - nFirst] = last;
  // The last point is in place already, so the blocks are asked for the points before it; for
  // nFirst == nLast there are none.
  return !last.IsUnset() && (nFirst == nLast || ReadBlocks(nFirst, nLast - 1, pOut));
}

VESK_RESULT_CODE JunctionPolyline::FromFeature(FeatureId id) {
  const VESK_RESULT_CODE nResult = CopyShapeOf(id);
  if (nResult != VESK_OK) return nResult;
  m_id = id;
  m_ends = {PointAt(0), PointAt(GetNumberOfPoints() - 1)};
  return VESK_OK;
}
