#include "engine/iterator/iterator_point.h"

#include "common/attr/shape/attr_point.h"
#include "common/geometry/bin_segment.h"
#include "common/geometry/coordinate_math.h"
#include "common/kiv/kiv_symbol.h"

namespace {

// The spatial index, too, takes a hull's width as the corridor's from side to side. Only the hull's
// bounding box is widened by all of it. Beside the 180th meridian the point is measured on the side
// of it where the segment starts.
bool IsInCorridor(const BinBandHull& hull, const BinPoint& point) {
  const double dReach = hull.m_dHalfWidth / 2;
  BinPoint ptNearest;
  for (size_t i = 1; i < hull.m_vPoints.size(); ++i) {
    const BinSegment segment(hull.m_vPoints[i - 1], hull.m_vPoints[i]);
    const int64_t nX = NearSide<int64_t>(point.m_nX, segment.m_ptStart.m_nX, BinPoint::kFullCircle);
    const BinPoint nearSide(SaturateToInt32(nX), point.m_nY);
    if (segment.DistToSegment(nearSide, ptNearest) <= dReach) return true;
  }
  return false;
}

}  // namespace

void IteratorPoint::Initialize() { m_nPointKey = FindAttribute(KivSymbol::SHAPE_POINT); }

bool IteratorPoint::NextScan(FeatureId& id, bool bExact) {
  BinPoint point;
  while (NextCandidate(id)) {
    if (!bExact || (GetShapePoint(id, point) && IsInQueryShape(point))) return true;
  }
  return false;
}

bool IteratorPoint::GetShapePoint(const FeatureId& id, BinPoint& point) const {
  const AttrPoint* pValue = ReadAttribute<AttrPoint>(id, m_nPointKey);
  if (!pValue) return false;
  point.FromLatLon(pValue->GetLatitude(), pValue->GetLongitude());
  return true;
}

bool IteratorPoint::IsInQueryShape(const BinPoint& point) const {
  return m_eKind == QueryKind::kBandHull ? IsInCorridor(m_bandHull, point)
                                         : m_queryBox.Contains(point);
}
