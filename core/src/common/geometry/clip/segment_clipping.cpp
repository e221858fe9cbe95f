// Cuts one segment to a box.
#include <algorithm>

#include "common/geometry/bin_rectangle.h"

namespace {

// Slides `point` toward `ptOther` until its coordinate on one axis is `nLimit`.
void SlideTo(int32_t nLimit, int32_t BinPoint::*pAxis, int32_t BinPoint::*pFreeAxis,
             const BinPoint& ptOther, BinPoint& point) {
  const double dFrom = point.*pAxis;
  const double dFreeFrom = point.*pFreeAxis;
  const double dFreeTo = ptOther.*pFreeAxis;
  const double dFree =
      dFreeFrom + (nLimit - dFrom) * (dFreeTo - dFreeFrom) / (ptOther.*pAxis - dFrom);
  // Never rounding past the other end means that no side has to be dealt with twice.
  const auto [dLowest, dHighest] = std::minmax(dFreeFrom, dFreeTo);
  point.*pFreeAxis = TruncateToInt32(std::clamp(dFree, dLowest, dHighest));
  point.*pAxis = nLimit;
}

// Slides `point` onto the line of one of the sides that it lies beyond.
void SlideToSide(const BinRectangle& box, const BinPoint& ptOther, BinPoint& point) {
  constexpr auto pX = &BinPoint::m_nX;
  constexpr auto pY = &BinPoint::m_nY;
  const uint32_t nCode = box.GetPositionCode(point);
  if ((nCode & BinRectangle::kLeftOf) != 0) {
    SlideTo(box.m_ptMin.m_nX, pX, pY, ptOther, point);
  } else if ((nCode & BinRectangle::kRightOf) != 0) {
    SlideTo(box.m_ptMax.m_nX, pX, pY, ptOther, point);
  } else if ((nCode & BinRectangle::kBelow) != 0) {
    SlideTo(box.m_ptMin.m_nY, pY, pX, ptOther, point);
  } else {
    SlideTo(box.m_ptMax.m_nY, pY, pX, ptOther, point);
  }
}

bool AcceptIfCut(const BinSegment& segment, const BinSegment& inside, BinSegment& part) {
  if (inside == segment || inside.IsDegenerate()) return false;
  part = inside;
  return true;
}

// The stretch of a segment, from 0 at its start to 1 at its end, that is still thought inside.
struct InsideStretch {
  // Keeps the t where `nApproach` * t <= `nRoom`. False when there is none.
  bool Narrow(int64_t nApproach, int64_t nRoom) {
    if (nApproach == 0) return nRoom >= 0;
    const double dLimit = static_cast<double>(nRoom) / static_cast<double>(nApproach);
    if (nApproach < 0) {
      m_dFrom = std::max(m_dFrom, dLimit);
    } else {
      m_dTo = std::min(m_dTo, dLimit);
    }
    return m_dFrom <= m_dTo;
  }

  double m_dFrom = 0;
  double m_dTo = 1;
};

}  // namespace

// Comparing the segment's ranges with the box's decides the same as the first round of codes.
bool BinRectangle::DGR_Clip(const BinSegment& segment, BinSegment& part) const {
  return CS_Clip(segment, part);
}

// Cohen-Sutherland.
bool BinRectangle::CS_Clip(const BinSegment& segment, BinSegment& part) const {
  BinSegment rest = segment;
  while (true) {
    const uint32_t nStartCode = GetPositionCode(rest.m_ptStart);
    const uint32_t nEndCode = GetPositionCode(rest.m_ptEnd);
    if ((nStartCode & nEndCode) != 0) return false;
    if (nStartCode != 0) {
      SlideToSide(*this, rest.m_ptEnd, rest.m_ptStart);
    } else if (nEndCode != 0) {
      SlideToSide(*this, rest.m_ptStart, rest.m_ptEnd);
    } else {
      return AcceptIfCut(segment, rest, part);
    }
  }
}

// Liang-Barsky.
bool BinRectangle::LB_Clip(const BinSegment& segment, BinSegment& part) const {
  const BinPoint ptStart = segment.m_ptStart;
  const BinVector direction = segment.Direction();
  const BinVector fromMin = ptStart - m_ptMin;
  const BinVector toMax = m_ptMax - ptStart;
  InsideStretch stretch;
  if (!stretch.Narrow(-direction.m_nX, fromMin.m_nX) ||
      !stretch.Narrow(direction.m_nX, toMax.m_nX) ||
      !stretch.Narrow(-direction.m_nY, fromMin.m_nY) ||
      !stretch.Narrow(direction.m_nY, toMax.m_nY)) {
    return false;
  }

  // Truncating a ratio that is a hair short would leave the point a whole unit outside.
  const auto PointAt = [&](double dRatio) {
    const int32_t nX = TruncateToInt32(ptStart.m_nX + dRatio * direction.m_nX);
    const int32_t nY = TruncateToInt32(ptStart.m_nY + dRatio * direction.m_nY);
    return BinPoint(std::clamp(nX, m_ptMin.m_nX, m_ptMax.m_nX),
                    std::clamp(nY, m_ptMin.m_nY, m_ptMax.m_nY));
  };
  return AcceptIfCut(segment, {PointAt(stretch.m_dFrom), PointAt(stretch.m_dTo)}, part);
}

bool BinRectangle::TrimEx(const BinSegment& segment, BinSegment& part) const {
  const Relationship eRelationship = GetRelationship(segment);
  if (eRelationship == kContains) {
    part = segment;
  } else if (eRelationship != kCrossing || !Trim(segment, part)) {
    return false;
  }
  return (OnBoxEdge2(part.m_ptStart) & OnBoxEdge2(part.m_ptEnd)) == 0;
}
