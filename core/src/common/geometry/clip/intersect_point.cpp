#include "common/geometry/clip/intersect_point.h"

namespace {

using Axis = int32_t BinPoint::*;

// The segment, directed into the window.
BinSegment Inward(const IntersectPoint& stop) {
  const BinSegment& edge = stop.m_edge;
  return stop.m_eKind == IntersectPoint::kLeaving ? BinSegment(edge.m_ptEnd, edge.m_ptStart) : edge;
}

// The untruncated coordinate of a stop on a window edge that runs along `pAlong`.
double ExactPlace(const IntersectPoint& stop, Axis pAlong, Axis pAcross) {
  const auto [ptFrom, ptTo] = Inward(stop);
  const double dAcross = static_cast<double>(ptTo.*pAcross) - ptFrom.*pAcross;
  if (dAcross == 0) return stop.m_point.*pAlong;
  const double dAlong = static_cast<double>(ptTo.*pAlong) - ptFrom.*pAlong;
  const double dToBorder = static_cast<double>(stop.m_point.*pAcross) - ptFrom.*pAcross;
  return ptFrom.*pAlong + dToBorder * dAlong / dAcross;
}

double ExactX(const IntersectPoint& stop) {
  return ExactPlace(stop, &BinPoint::m_nX, &BinPoint::m_nY);
}

double ExactY(const IntersectPoint& stop) {
  return ExactPlace(stop, &BinPoint::m_nY, &BinPoint::m_nX);
}

bool Precedes(const IntersectPoint& a, double dPlaceA, const IntersectPoint& b, double dPlaceB) {
  return dPlaceA != dPlaceB ? dPlaceA < dPlaceB : IntersectPoint::IsClockWise(a, b);
}

}  // namespace

bool IntersectPoint::LessX(const IntersectPoint& a, const IntersectPoint& b) {
  return Precedes(a, ExactX(a), b, ExactX(b));
}

bool IntersectPoint::LessY(const IntersectPoint& a, const IntersectPoint& b) {
  return Precedes(a, ExactY(a), b, ExactY(b));
}

bool IntersectPoint::GreaterX(const IntersectPoint& a, const IntersectPoint& b) {
  return Precedes(a, -ExactX(a), b, -ExactX(b));
}

bool IntersectPoint::GreaterY(const IntersectPoint& a, const IntersectPoint& b) {
  return Precedes(a, -ExactY(a), b, -ExactY(b));
}

// Inward directions on one edge span less than half a turn, so their angle orders them.
bool IntersectPoint::IsClockWise(const IntersectPoint& a, const IntersectPoint& b) {
  return Inward(a).Direction().Cross(Inward(b).Direction()) > 0;
}
