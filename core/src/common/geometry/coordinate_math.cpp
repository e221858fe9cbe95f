/*
 * Computes a cross product whose sign survives components wider than 32 bits, and distances on a
 * sphere by the law of cosines.
 */
#include "common/geometry/coordinate_math.h"

#include <cstdlib>

namespace {

// The product of two components. It can need 65 bits, so its sign is kept apart.
struct WideProduct {
  WideProduct(int64_t nA, int64_t nB)
      : m_nMagnitude(static_cast<uint64_t>(std::abs(nA)) * static_cast<uint64_t>(std::abs(nB))),
        m_nSign((nA < 0) == (nB < 0) ? 1 : -1) {}

  uint64_t m_nMagnitude;
  int m_nSign;
};

double Subtract(WideProduct a, WideProduct b) {
  if (a.m_nSign != b.m_nSign) {
    // The sum of two magnitudes may not fit 64 bits, so it is formed in double.
    return a.m_nSign * (static_cast<double>(a.m_nMagnitude) + static_cast<double>(b.m_nMagnitude));
  }
  // Taking the smaller from the larger as integers avoids wrapping and keeps the sign exact;
  // rounding comes only afterwards.
  if (a.m_nMagnitude < b.m_nMagnitude) {
    return -a.m_nSign * static_cast<double>(b.m_nMagnitude - a.m_nMagnitude);
  }
  return a.m_nSign * static_cast<double>(a.m_nMagnitude - b.m_nMagnitude);
}

bool FitsInt32(BinVector vector) {
  return (std::abs(vector.m_nX) | std::abs(vector.m_nY)) <= std::numeric_limits<int32_t>::max();
}

}  // namespace

double BinVector::Cross(BinVector other) const {
  // Each product is then below 2^62, so their difference fits in 64 bits.
  if (FitsInt32(*this) && FitsInt32(other)) {
    return static_cast<double>(m_nX * other.m_nY - m_nY * other.m_nX);
  }
  return Subtract(WideProduct(m_nX, other.m_nY), WideProduct(m_nY, other.m_nX));
}

double GreatCircleDistance(double dLatA, double dLatB, double dLonDifference) {
  const double dA = dLatA * kRadiansPerDegree;
  const double dB = dLatB * kRadiansPerDegree;
  const double dCosine =
      std::cos(dA) * std::cos(dB) * std::cos(dLonDifference * kRadiansPerDegree) +
      std::sin(dA) * std::sin(dB);
  // Rounding can push the cosine just past 1, where acos gives NaN.
  return std::acos(std::clamp(dCosine, -1.0, 1.0)) * kEarthRadiusMeters;
}
