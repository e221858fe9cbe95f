// The arithmetic of house numbers: reading them, fitting them into ranges, and finding their place
// along a road. Numbers too large for an int count as the largest one.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/admin/house_number.h"
#include "common/attr/shape/attr_polyline.h"
#include "common/geometry/lat_lon.h"

// Where the only number of a range lies, as a fraction of its road.
constexpr double kHalfway = 0.5;

// The number that a text begins with; 0 when there is none.
int LeadingNumber(const char* szText);

// A typed house number: the digits at its end, and whatever stands before them. It views the text.
class TypedHouseNumber {
 public:
  explicit TypedHouseNumber(const std::string& strText);

  // How far along a range it lies, if it does: halfway for a range of one number. Both ends must
  // begin with its prefix, and the range's scheme must admit its parity.
  std::optional<double> FractionOf(const HouseNumberRange& range) const;
  // False when no range whose ends have leading numbers within these bounds can hold the number.
  bool MayLieBetween(int nLowest, int nHighest) const {
    return !m_strPrefix.empty() || (nLowest <= m_nNumber && m_nNumber <= nHighest);
  }

 private:
  std::optional<int> NumberAfterPrefix(const char* szEnd) const;

  std::string_view m_strPrefix;
  int m_nNumber;
};

// The functions below take a shape of two points or more, and give nothing when its points cannot
// be read.

// Halfway between the two middle points, each first made as coarse as the result.
std::optional<BaseIntLatLon> MiddlePosition(const AttrPolyline& shape);
std::optional<BinPoint> MiddlePoint(const AttrPolyline& shape);

// A fraction of the way along the shape, measured on the earth, and 14 metres or more from its
// ends. Nothing for a fraction outside [0, 1] or a shape without length.
std::optional<BinPoint> PointAlongRoad(const AttrPolyline& shape, double dFraction);

// A fraction of the way from 5 % to 95 % of the shape, measured on the earth.
std::optional<BinPoint> PointAlongInnerRoad(const AttrPolyline& shape, double dFraction);
