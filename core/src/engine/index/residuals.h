// Both kinds of index store a run of numbers as their distances below a straight line, less the
// smallest of those, in fields of one width. All of the arithmetic wraps at 32 bits.
#pragma once

#include <algorithm>

#include "common/base/types.h"
#include "common/bits/bit_stream.h"

constexpr uint32_t kMaxResidualBits = 32;

// One field of packed residuals, whose most significant bit comes first.
inline uint32_t ReadResidual(const BYTE* pData, uint32_t nBytes, uint32_t nBit, uint32_t nWidth) {
  BitStream in;
  in.SetReadStream(pData, nBytes);
  in.Seek(nBit);
  return in.ReadBits(nWidth);
}

// The bias and width that a run needs, for a writer that tries ever longer runs. As long as the
// slope stays the same, only the added numbers are looked at.
class ResidualSpan {
 public:
  // Covers the numbers `valueAt(nFrom)` up to `valueAt(nTo - 1)`, against the line that starts at
  // `valueAt(0)`.
  template <class ValueAt>
  void Cover(uint32_t nFrom, uint32_t nTo, uint32_t nSlope, ValueAt valueAt) {
    if (m_nCovered == 0 || nSlope != m_nSlope) *this = ResidualSpan(nFrom, nSlope);
    const uint32_t nBase = valueAt(0);
    for (; m_nCovered < nTo; ++m_nCovered) {
      const auto nResidual =
          static_cast<int32_t>(nBase + m_nCovered * nSlope - valueAt(m_nCovered));
      m_nMin = std::min(m_nMin, nResidual);
      m_nMax = std::max(m_nMax, nResidual);
    }
  }

  ResidualSpan() = default;

  uint32_t Bias() const { return static_cast<uint32_t>(m_nMin); }

  // At least 1.
  uint32_t Width() const {
    uint32_t nWidth = 1;
    for (uint32_t nSpan = static_cast<uint32_t>(m_nMax) - Bias(); nSpan > 1; nSpan >>= 1) ++nWidth;
    return nWidth;
  }

 private:
  ResidualSpan(uint32_t nFrom, uint32_t nSlope) : m_nCovered(nFrom), m_nSlope(nSlope) {}

  uint32_t m_nCovered = 0;
  uint32_t m_nSlope = 0;
  int32_t m_nMin = INT32_MAX;
  int32_t m_nMax = INT32_MIN;
};
