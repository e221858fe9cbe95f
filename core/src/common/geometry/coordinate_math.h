// Arithmetic that all the geometry shares. A damaged map can hold any 32-bit coordinate, so every
// function here is defined for all of its arguments.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

constexpr double kPi = 3.141592653589793;
constexpr double kRadiansPerDegree = 0.017453292519943295;
constexpr double kDegreesPerRadian = 57.29577951308232;
constexpr double kEarthRadiusMeters = 6378137;

// Whether a value lies in the closed range between two ends, given in either order.
template <class Value, class End>
constexpr bool IsBetween(Value value, End a, End b) {
  return std::min(a, b) <= value && value <= std::max(a, b);
}

constexpr int32_t SaturateToInt32(int64_t nValue) {
  return static_cast<int32_t>(std::clamp<int64_t>(nValue, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

// Rounds toward zero. Values out of range saturate, and NaN gives 0.
inline int32_t TruncateToInt32(double dValue) {
  if (std::isnan(dValue)) return 0;
  return static_cast<int32_t>(std::clamp<double>(dValue, std::numeric_limits<int32_t>::min(),
                                                 std::numeric_limits<int32_t>::max()));
}

// Rounds to the nearest integer, halves upward. Values out of range saturate, and NaN gives 0.
inline int32_t RoundToInt32(double dValue) { return TruncateToInt32(std::floor(dValue + 0.5)); }

// `value` moved by a full circle of `circle` when that brings it within half a circle of `from`: a
// difference from `from` is then taken the shorter way round, as across the 180th meridian.
template <class Number>
constexpr Number NearSide(Number value, Number from, Number circle) {
  if (value - from > circle / 2) return value - circle;
  if (from - value > circle / 2) return value + circle;
  return value;
}

// The great-circle distance in metres between two latitudes that lie `dLonDifference` apart, all in
// degrees. The law of cosines is coarse at very short range: a point can be up to 0.13 m from
// itself.
double GreatCircleDistance(double dLatA, double dLatB, double dLonDifference);

// The way from one integer point to another, which can be twice as long as a coordinate holds.
struct BinVector {
  // Exact in its sign: positive when `other` points to the left of this vector.
  double Cross(BinVector other) const;
  double SquaredLength() const {
    const auto dX = static_cast<double>(m_nX), dY = static_cast<double>(m_nY);
    return dY * dY + dX * dX;
  }

  int64_t m_nX;
  int64_t m_nY;
};
