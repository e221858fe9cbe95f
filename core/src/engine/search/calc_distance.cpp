/*
 * Looks up the ids of the shape attributes once, on construction, so that measuring a feature
 * needs no search by name. Calc picks the stored id by the feature's type, and of the shapes only
 * points are really measured.
 */
#include "engine/search/calc_distance.h"

#include <cmath>

#include "common/attr/shape/attr_point.h"
#include "common/geometry/bin_segment.h"
#include "common/kiv/kiv_symbol.h"
#include "engine/reader/vesk_reader.h"
#include "engine/reader/vesk_reader_impl.h"

// FindShape uses m_pReader while the later members are being initialised, so m_pReader must stay
// declared before them.
CalcDistance::CalcDistance(VeskReaderImpl* pReader)
    : m_pReader(pReader),
      m_pointShapes{FindShape("PF", KivSymbol::SHAPE_POINT),
                    FindShape("CC", KivSymbol::SHAPE_POINT)},
      m_lineShape(FindShape("LF", KivSymbol::SHAPE_LINE)),
      m_ringShape(FindShape("AF", KivSymbol::SHAPE_RING)) {}

CalcDistance::ShapeAttribute CalcDistance::FindShape(const FeatType& type,
                                                     const char* szName) const {
  return {type, m_pReader->GetAttributeId(type, szName)};
}

uint64_t CalcDistance::Calc(const FeatType& type, FeatureId id, const BinPoint& center) const {
  for (const ShapeAttribute& shape : m_pointShapes) {
    if (type == shape.m_type) return CalcPF(id, center, shape.m_nKey);
  }
  if (type == m_lineShape.m_type) return CalcLF(id, center, m_lineShape.m_nKey);
  if (type == m_ringShape.m_type) return CalcAF(id, center, m_ringShape.m_nKey);
  return kUnknownDistance;
}

uint64_t CalcDistance::CalcPF(FeatureId id, const BinPoint& center, int nKey) const {
  const auto* pShape = m_pReader->GetOwner()->GetAttribute<AttrPoint>(id, nKey);
  if (!pShape) return kUnknownDistance;
  BinPoint point;
  point.FromLatLon(pShape->GetLatitude(), pShape->GetLongitude());
  // The cast drops the fraction: 12.9 becomes 12, so features at slightly different distances can
  // tie.
  return static_cast<uint64_t>(BinSegment(center, point).EarthDist());
}

double CalcDistance::Distance2(double dLat1, double dLon1, double dLat2, double dLon2) {
  constexpr double kRoughRadiansPerDegree = 0.017453292300884833;
  const double dNorth = dLat1 - dLat2;
  // A degree of longitude shrinks with the cosine of the latitude, here taken midway between the
  // points. At latitude 60, a difference of 2 degrees counts as about 1.
  const double dEast = (dLon1 - dLon2) * std::cos((dLat1 + dLat2) * 0.5 * kRoughRadiansPerDegree);
  return dNorth * dNorth + dEast * dEast;
}
