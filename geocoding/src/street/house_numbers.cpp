/*
 * Turns house numbers into fractions of a range, and fractions into points on a road's shape. A
 * typed number is split into prefix and digits, and both ends of a range are read by the same
 * prefix before the fraction is taken. The functions for points along a road first measure every
 * segment, then walk the lengths until the wanted distance is reached and interpolate inside that
 * segment. Longitudes are brought to the near side of the 180th meridian before any arithmetic and
 * back into range after it.
 */
#include "house_numbers.h"

#include <algorithm>
#include <boost/container/small_vector.hpp>
#include <cmath>
#include <cstdlib>

#include "common/geometry/bin_segment.h"
#include "common/geometry/coordinate_math.h"
#include "quilo/geocoding/positions.h"
#include "utility/text/geocode_string_utils.h"

namespace {

constexpr double kEndClearanceMeters = 14;
// Absorbs the rounding of the summed lengths, so that a fraction at the end of a segment is not
// passed over.
constexpr double kFractionTolerance = 1e-8;
// In single precision, which the last digit of a position depends on.
constexpr double kInnerStart = static_cast<double>(0.05f);
constexpr double kInnerShare = static_cast<double>(0.9f);
// Longer roads are measured on the heap.
constexpr size_t kUsualSegmentCount = 32;
constexpr int64_t kFullCircleOfUnits = BinPoint::kFullCircle / BaseIntLatLon::kBinUnitsPerUnit;

// The end of a segment as seen from its start, which may lie across the 180th meridian.
BinPoint NearSideEnd(BinPoint start, BinPoint end) {
  return {static_cast<int32_t>(NearSide<int64_t>(end.m_nX, start.m_nX, BinPoint::kFullCircle)),
          end.m_nY};
}

// Length i belongs to the segment from point i to point i + 1. The points are borrowed from the
// shape, not copied.
struct MeasuredShape {
  // Without segments when the points cannot be read.
  template <class Measure>
  MeasuredShape(const AttrPolyline& shape, Measure measure) {
    // The count is unsigned: a shape without points would wrap around to a huge number of
    // segments.
    const uint32_t nSegments = shape.GetNumberOfPoints() - 1;
    m_pPoints = shape.GetPoints(0, nSegments);
    for (uint32_t i = 0; m_pPoints && i < nSegments; ++i) {
      m_vLengths.push_back(
          measure(BinSegment(m_pPoints[i], NearSideEnd(m_pPoints[i], m_pPoints[i + 1]))));
      m_dLength += m_vLengths.back();
    }
  }

  const BinPoint* m_pPoints = nullptr;
  boost::container::small_vector<double, kUsualSegmentCount> m_vLengths;  // of its segments
  double m_dLength = 0;
};

// Five points give the pair 2 and 3, four points 1 and 2, two points 0 and 1. The middle is thus
// counted in points, not in distance.
const BinPoint* MiddlePair(const AttrPolyline& shape) {
  const uint32_t nFirst = (shape.GetNumberOfPoints() - 1) / 2;
  return shape.GetPoints(nFirst, nFirst + 1);
}

// The sum is made in 64 bits, as two large coordinates would overflow an int32_t.
int32_t Mean(int32_t a, int32_t b) { return static_cast<int32_t>((int64_t{a} + b) / 2); }

// On a circle of 360, 179 and -177 are averaged as 179 and 183. The mean of 181 is then brought
// back to -179, where a plain mean would give 1, on the far side of the earth.
int32_t MeanLongitude(int32_t a, int32_t b, int64_t nCircle) {
  const int64_t nMean = (a + NearSide<int64_t>(b, a, nCircle)) / 2;
  return static_cast<int32_t>(NearSide<int64_t>(nMean, 0, nCircle));  // back on the earth
}

}  // namespace

// Reading stops at the first character that is no digit: "12A" gives 12 and "A12" gives 0. The
// text must not be null.
int LeadingNumber(const char* szText) { return SaturateToInt32(std::strtoll(szText, nullptr, 10)); }

// "A12" becomes the prefix "A" and the number 12. With "12B" the whole text is prefix and the
// number is 0, since no digits stand at the end.
TypedHouseNumber::TypedHouseNumber(const std::string& strText) {
  const size_t nLastOther = strText.find_last_not_of("0123456789");
  const size_t nPrefix = nLastOther == std::string::npos ? 0 : nLastOther + 1;
  m_strPrefix = std::string_view(strText).substr(0, nPrefix);
  m_nNumber = LeadingNumber(strText.c_str() + nPrefix);
}

std::optional<int> TypedHouseNumber::NumberAfterPrefix(const char* szEnd) const {
  if (!m_strPrefix.empty() &&
      !GeocodeStringUtils::StartsWith(GeocodeStringUtils::StringToUpper(szEnd), m_strPrefix)) {
    return std::nullopt;
  }
  return LeadingNumber(szEnd + m_strPrefix.size());
}

std::optional<double> TypedHouseNumber::FractionOf(const HouseNumberRange& range) const {
  // Only the opposite scheme refuses the number. Under any other scheme, both parities pass.
  if (range.GetScheme() == (m_nNumber % 2 == 0 ? kSchemeOdd : kSchemeEven)) return std::nullopt;

  const std::optional<int> from = NumberAfterPrefix(range.GetFromNumber());
  const std::optional<int> to = NumberAfterPrefix(range.GetToNumber());
  if (!from || !to || m_nNumber < std::min(*from, *to) || m_nNumber > std::max(*from, *to)) {
    return std::nullopt;
  }
  if (*from == *to) return kHalfway;
  const double dFrom = *from;
  // On 11 to 19 the number 13 lies at 2/8, and on 19 to 11 at -6/-8, always counted from the first
  // end. Subtracting as doubles avoids an int overflow between distant ends.
  return (m_nNumber - dFrom) / (*to - dFrom);
}

std::optional<BaseIntLatLon> MiddlePosition(const AttrPolyline& shape) {
  const BinPoint* pPair = MiddlePair(shape);
  if (!pPair) return std::nullopt;
  const BaseIntLatLon a = quilo::ToLatLon(pPair[0]), b = quilo::ToLatLon(pPair[1]);
  return BaseIntLatLon{Mean(a.m_nLat, b.m_nLat),
                       MeanLongitude(a.m_nLon, b.m_nLon, kFullCircleOfUnits)};
}

std::optional<BinPoint> MiddlePoint(const AttrPolyline& shape) {
  const BinPoint* pPair = MiddlePair(shape);
  if (!pPair) return std::nullopt;
  return BinPoint(MeanLongitude(pPair[0].m_nX, pPair[1].m_nX, BinPoint::kFullCircle),
                  Mean(pPair[0].m_nY, pPair[1].m_nY));
}

std::optional<BinPoint> PointAlongRoad(const AttrPolyline& shape, double dFraction) {
  // NaN needs its own test because it compares false with both bounds.
  if (std::isnan(dFraction) || dFraction < 0 || dFraction > 1) return std::nullopt;
  const MeasuredShape road(shape, [](const BinSegment& s) { return s.EarthDist(); });
  if (!(road.m_dLength > 0)) return std::nullopt;

  // On a road of 100 metres the fraction is kept within 0.14 and 0.86. Below 28 metres the
  // clearance is capped at one half, so every number lands in the middle; without the cap the
  // lower bound of clamp would exceed the upper.
  const double dClearance = std::min(kEndClearanceMeters / road.m_dLength, kHalfway);
  dFraction = std::clamp(dFraction, dClearance, 1 - dClearance);

  double dWalked = 0;
  for (size_t i = 0; i < road.m_vLengths.size(); ++i) {
    dWalked += road.m_vLengths[i];
    const double dAtEnd = dWalked / road.m_dLength;
    // With segments of 60 and 40 metres and a fraction of 0.7, the first ends at 0.6 and is
    // passed. The second runs from 0.6 to 1, so the share is 0.25.
    if (dAtEnd <= dFraction - kFractionTolerance) continue;

    const double dAtStart = (dWalked - road.m_vLengths[i]) / road.m_dLength;
    const double dShare = (dFraction - dAtStart) / (dAtEnd - dAtStart);
    const auto between = [&](double dStart, double dEnd) {
      return TruncateToInt32(dStart + dShare * (dEnd - dStart));
    };
    const BinPoint start = road.m_pPoints[i], end = NearSideEnd(start, road.m_pPoints[i + 1]);
    const int64_t nLon = NearSide<int64_t>(between(start.m_nX, end.m_nX), 0, BinPoint::kFullCircle);
    return BinPoint(static_cast<int32_t>(nLon), between(start.m_nY, end.m_nY));
  }
  return std::nullopt;
}

std::optional<BinPoint> PointAlongInnerRoad(const AttrPolyline& shape, double dFraction) {
  const MeasuredShape road(shape, [](const BinSegment& s) { return s.EarthDist(); });

  // On a road of 200 metres a fraction of 0.25 means 0.275 of the length, or 55 metres from the
  // start.
  double dLeft = (kInnerStart + kInnerShare * dFraction) * road.m_dLength;
  for (size_t i = 0; i < road.m_vLengths.size(); ++i) {
    const double dLength = road.m_vLengths[i];
    if (dLeft > dLength) {
      dLeft -= dLength;
      continue;
    }
    // A segment without length would divide by zero; its start is taken instead.
    const double dShare = dLength > 0 ? dLeft / dLength : 0;
    const auto between = [&](double dStart, double dEnd) {
      // This is the same interpolation as in PointAlongRoad, written in another order. Since the
      // result is truncated, rounding can make the two differ in the last digit, so they are not
      // interchangeable.
      return TruncateToInt32(dEnd * dShare + (1 - dShare) * dStart);
    };
    const BinPoint start = road.m_pPoints[i], end = NearSideEnd(start, road.m_pPoints[i + 1]);
    const int64_t nLon = NearSide<int64_t>(between(start.m_nX, end.m_nX), 0, BinPoint::kFullCircle);
    return BinPoint(static_cast<int32_t>(nLon), between(start.m_nY, end.m_nY));
  }
  return std::nullopt;
}
