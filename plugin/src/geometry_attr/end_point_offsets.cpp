/*
 * Computes how many bits the offset of a first point takes on each axis, reads such offsets and
 * turns them into points. The widths are derived, not read beside the offset, so the arithmetic
 * has to give the same result as when the data was stored. A FirstPointFrame measures an area from
 * the rounded corner of keyBox; offsets count from the center of that area, and PointAt adds them
 * up again.
 */
#include "plugin/geometry_attr/end_point_offsets.h"

#include <cmath>
#include <cstdlib>

namespace {

// Slightly off the true value. The widths in stored maps were computed with this one.
constexpr double kStoredRadiansPerDegree = 0.017453292300884833;
constexpr double kRoundingUp = 0.9;

// A sign, and at least one bit of magnitude.
uint32_t FieldBits(int64_t nSteps) { return SignificantBits(std::abs(nSteps) | 1) + 1; }

uint32_t FieldBitsToReach(int64_t nCenter, int64_t nMin, int64_t nMax) {
  const int64_t nReach = std::max(std::abs(nCenter - nMin), std::abs(nMax - nCenter));
  return FieldBits((nReach + kShapeGrid - 1) / kShapeGrid);
}

int64_t ReadField(BitCursor& in, uint32_t nBits) {
  const uint32_t nField = in.Bits(nBits);
  if (nField == 0) return 0;
  // The top bit is the sign and the rest the magnitude in grid steps: with 4 bits, 1011 is -3
  // steps.
  const int64_t nMagnitude = int64_t{nField & LowBitsMask(nBits - 1)} * kShapeGrid;
  return nField >> (nBits - 1) != 0 ? -nMagnitude : nMagnitude;
}

}  // namespace

BinVector OffsetWidths::Read(BitCursor& in) const {
  return {ReadField(in, m_nX), ReadField(in, m_nY)};
}

OffsetWidths BitsOfDxDy(uint32_t nLength, BinPoint first) {
  const double dCosine = std::cos(first.GetLatitude() * kStoredRadiansPerDegree);
  const double dStepsEast = std::fabs(std::floor(nLength / dCosine + kRoundingUp));
  // Near a pole the cosine goes to 0 and the quotient may not fit an int64_t, so it is capped
  // before the cast.
  const double dTooMany = UINT32_MAX;
  return {FieldBits(static_cast<int64_t>(dStepsEast < dTooMany ? dStepsEast : dTooMany)),
          FieldBits(nLength)};
}

FirstPointFrame::FirstPointFrame(const BinRectangle& keyBox, const BinRectangle& area) {
  const BinRectangle rounded = Round(keyBox);
  const BinPoint corner = rounded.m_ptMin;
  // Set when the box crosses the 180th meridian. In degrees, with the corner at 170, the point
  // -170 lies -340 + 360 = 20 further on, and the origin is 170 - 360 = -190.
  const int64_t nTurn = corner.m_nX > rounded.m_ptMax.m_nX ? BinPoint::kFullCircle : 0;
  const auto relative = [&](BinPoint point) {
    BinVector way = point - corner;
    if (way.m_nX < 0) way.m_nX += nTurn;
    return way;
  };
  m_origin = {corner.m_nX - nTurn, corner.m_nY};
  m_min = relative(area.m_ptMin);
  m_max = relative(area.m_ptMax);
}

FirstPointFrame FirstPointFrame::OfCell(const BinRectangle& keyBox, const BinRectangle& cell) {
  FirstPointFrame frame(keyBox, cell);
  --frame.m_min.m_nX;
  ++frame.m_max.m_nX;
  return frame;
}

FirstPointFrame FirstPointFrame::OfCoverage(const BinRectangle& keyBox, BinRectangle coverage) {
  if (coverage.m_ptMin.m_nX < keyBox.m_ptMin.m_nX && coverage.m_ptMax.m_nX > keyBox.m_ptMax.m_nX) {
    coverage.m_ptMin.m_nX = keyBox.m_ptMin.m_nX;
    coverage.m_ptMax.m_nX = keyBox.m_ptMax.m_nX;
  }
  return {keyBox, coverage};
}

BinVector FirstPointFrame::QuadCellCenter() const {
  return {Round((m_min.m_nX + m_max.m_nX) >> 1), Round((m_min.m_nY + m_max.m_nY) >> 1)};
}

OffsetWidths FirstPointFrame::BitsOfDxDy() const {
  const BinVector center = QuadCellCenter();
  return {FieldBitsToReach(center.m_nX, m_min.m_nX, m_max.m_nX),
          FieldBitsToReach(center.m_nY, m_min.m_nY, m_max.m_nY)};
}

BinPoint FirstPointFrame::PointAt(BinVector offset) const {
  const BinVector center = QuadCellCenter();
  int64_t nX = m_origin.m_nX + center.m_nX + offset.m_nX;
  // An origin moved back a full circle can end up here: in degrees, -190 + 20 = -170 needs no
  // turn, but -190 + 5 = -185 becomes 175.
  if (nX < -BinPoint::kMaxX) {
    nX += BinPoint::kFullCircle;
  } else if (nX > BinPoint::kMaxX) {
    nX -= BinPoint::kFullCircle;
  }
  return {SaturateToInt32(nX), SaturateToInt32(m_origin.m_nY + center.m_nY + offset.m_nY)};
}
