// A set of times, such as "Mondays from 7:00 for two hours": a stored expression of unions,
// differences and intersections over leaves, each a recurring start with a duration or an end.
//
// The period borrows its bytes and never changes. A damaged expression is an empty one.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/base/types.h"
#include "common/time/time_point.h"

class ValidityPeriod {
 public:
  ValidityPeriod() = default;
  ValidityPeriod(const BYTE* pData, uint32_t nBytes) : m_pData(pData), m_nBytes(nBytes) {}
  explicit ValidityPeriod(const std::vector<BYTE>& vBytes)
      : ValidityPeriod(vBytes.data(), static_cast<uint32_t>(vBytes.size())) {}

  uint32_t ByteSize() const { return m_nBytes; }
  const BYTE* RowData() const { return m_pData; }

  // The size of the expression at an address that the caller vouches for; 0 for null.
  static uint32_t ByteSize(const BYTE* pExpression);

  // Whether a point, or any part of a window, lies strictly inside.
  bool IsContain(const TimePoint& time) const { return IsContain(time, time); }
  bool IsContain(const TimePoint& from, const TimePoint& to) const;

  // For example "[[(h7){h2}]+[(t1){d1}]]".
  std::string ToString() const;

  // The occurrences of a leaf around a reference point: the latest one that has begun, and the next
  // one, whose two ends come swapped. `pLeaf` points into this period. False when no leaf is there.
  bool ExtractAbsoluteTimePeriod(const TimePoint& reference, const BYTE* pLeaf,
                                 TimePoint (&starts)[2], TimePoint (&ends)[2]) const;

 private:
  const BYTE* m_pData = nullptr;
  uint32_t m_nBytes = 0;
};
