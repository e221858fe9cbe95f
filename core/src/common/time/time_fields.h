// One half of a leaf of a ValidityPeriod: calendar fields that are read either as a pattern that
// recurs ("Mondays at 7:00") or as a duration ("two hours"). A small value.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "common/bits/bit_cursor.h"
#include "common/time/time_point.h"

class TimeFields {
 public:
  // In the order of their mask bits.
  enum Unit {
    kYear,
    kMonth,
    kWeekOfYear,
    kWeeks,
    kDay,
    kWeekday,
    kWeekdayFromStart,  // tens: which one of the month; units: the weekday
    kWeekdayFromEnd,
    kHour,
    kMinute,
    kSecond,
    kUnitCount
  };

  // A pattern's year is stored as its distance from this one.
  static constexpr int kBaseYear = 2000;
  static constexpr uint32_t kMaskBits = LowBitsMask(kUnitCount);

  // Reads one signed byte for each unit that a header's mask names.
  TimeFields(uint32_t nHeader, BitCursor& in);

  bool Has(Unit eUnit) const { return (m_nMask >> eUnit & 1) != 0; }
  // 0 for a unit that is not given.
  int Get(Unit eUnit) const { return m_anValues[eUnit]; }

  std::string PatternText() const;
  std::string DurationText() const;

  // A point moved by the duration.
  TimePoint AddedTo(TimePoint time) const;

 private:
  uint32_t m_nMask;
  std::array<int8_t, kUnitCount> m_anValues = {};
};
